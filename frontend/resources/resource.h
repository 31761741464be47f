// Resource and control identifiers of Tessaro.
#pragma once

#define IDD_CONVERT_DIALOG 102
#define IDR_MAINFRAME 128

#define IDC_SOURCE_FILE 1001
#define IDC_OUTPUT_DIR 1002
#define IDC_START_LINE 1003
#define IDC_LINE_COUNT 1004
#define IDC_PV_FILE 1006
#define IDC_WL_FILE 1007
#define IDC_QUICK_LOOK 1008
