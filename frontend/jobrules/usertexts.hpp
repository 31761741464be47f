// Every text the front end shows, in one place.
//
// The program shows each as its code page 936 bytes, written as escapes so
// that every compiler stores the same bytes whatever its charset settings;
// beside them stands the same text in UTF-8, for the reader and for the test
// that decodes the escapes and holds them against it. An escape followed by
// an ASCII hex digit would swallow it: the literal is split there.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro::texts {

struct UserText {
    std::string_view cp936;  // what the program shows
    std::string_view utf8;   // the same text, readable
};

// A text made of pieces: texts of this file, paths, numbers.
inline std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    return text;
}

// A question followed by the paths it names, one a line.
inline std::string WithLines(std::string_view question, const std::vector<std::string>& lines) {
    std::string text(question);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

// The checks before a job starts: the dialog's labels of the fields that name one file, e.g.
//   "转换未开始! 转换文件（物理量）与数据原文件是同一个文件:\n" + path
inline constexpr UserText kNotStartedJob{"\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! ", "转换未开始! "};
inline constexpr UserText kQuantityLabel{"\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9",
                                         "转换文件（物理量）"};
inline constexpr UserText kWavelengthLabel{"\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9",
                                           "转换文件（波长）"};
inline constexpr UserText kSourceLabel{"\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe", "数据原文件"};
inline constexpr UserText kAnd{"\xd3\xeb", "与"};
inline constexpr UserText kListComma{"\xa1\xa2", "、"};
inline constexpr UserText kSameFile{"\xca\xc7\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n", "是同一个文件:\n"};
// Asked before existing text files are replaced; one path a line follows.
inline constexpr UserText kReplaceQuestion{
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xcc\xe6\xbb\xbb\xd2\xd4"
    "\xcf\xc2\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n",
    "文本文件已存在! 是否替换以下文本文件:\n"};

// The checks on disk, after the clash refusal and before the replace
// question, each refusal after kNotStartedJob, e.g.
//   "转换未开始! 数据原文件不存在:\n" + data file
//   "转换未开始! 未填写转换文件（波长）"
//   "转换未开始! 无法写入转换文件（物理量） (正被其他程序使用):\n" + text file
// and the question before missing folders are created (one folder a line follows).
inline constexpr UserText kSourceNotChosen{"\xce\xb4\xd1\xa1\xd4\xf1\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe",
                                           "未选择数据原文件"};
inline constexpr UserText kSourceMissing{"\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xb4\xe6\xd4\xda:\n",
                                         "数据原文件不存在:\n"};
inline constexpr UserText kSourceUnreadable{
    "\xce\xde\xb7\xa8\xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe:\n", "无法读取数据原文件:\n"};
inline constexpr UserText kSourceIsFolder{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xc7\xce\xc4\xbc\xfe\xbc\xd0, \xb2\xbb\xca\xc7\xce\xc4\xbc\xfe:\n",
    "数据原文件是文件夹, 不是文件:\n"};
inline constexpr UserText kSourceNotOnDisk{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xb4\xc5\xc5\xcc\xc9\xcf\xb5\xc4\xce\xc4\xbc"
    "\xfe (\xb9\xdc\xb5\xc0\xbb\xf2\xc9\xe8\xb1\xb8), \xc1\xbd\xb8\xf6\xd7\xaa\xbb\xbb\xb3\xcc\xd0\xf2"
    "\xb2\xbb\xc4\xdc\xcd\xac\xca\xb1\xb6\xc1\xc8\xa1:\n",
    "数据原文件不是磁盘上的文件 (管道或设备), 两个转换程序不能同时读取:\n"};
inline constexpr UserText kNotFilled{"\xce\xb4\xcc\xee\xd0\xb4", "未填写"};
inline constexpr UserText kIsFolder{"\xca\xc7\xce\xc4\xbc\xfe\xbc\xd0, \xb2\xbb\xca\xc7\xce\xc4\xbc\xfe:\n",
                                    "是文件夹, 不是文件:\n"};
inline constexpr UserText kReadOnly{" (\xce\xc4\xbc\xfe\xbb\xf2\xce\xc4\xbc\xfe\xbc\xd0\xd6\xbb\xb6\xc1):\n",
                                    " (文件或文件夹只读):\n"};
inline constexpr UserText kInUse{" (\xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3):\n",
                                 " (正被其他程序使用):\n"};
inline constexpr UserText kCreateFoldersQuestion{
    "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xb4\xb4\xbd\xa8\xd2\xd4\xcf\xc2"
    "\xce\xc4\xbc\xfe\xbc\xd0:\n",
    "文件夹不存在! 是否创建以下文件夹:\n"};
inline constexpr UserText kFolderNotCreated{"\xce\xde\xb7\xa8\xb4\xb4\xbd\xa8\xce\xc4\xbc\xfe\xbc\xd0:\n",
                                            "无法创建文件夹:\n"};

// The job's plan: its notice (the argument string follows) and its questions (the path follows).
inline constexpr UserText kJobNotice{"\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb:\nquanrec.exe & lambrec.exe ",
                                     "执行命令转换:\nquanrec.exe & lambrec.exe "};
inline constexpr UserText kQuantityQuestion{
    "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7\xaa"
    "\xbb\xbb\xba\xf3\xb5\xc4\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n",
    "物理量转换完成! 是否打开转换后的物理量文本文件:\n"};
inline constexpr UserText kWavelengthQuestion{
    "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7\xaa\xbb\xbb"
    "\xba\xf3\xb5\xc4\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n",
    "波长转换完成! 是否打开转换后的波长文本文件:\n"};

// A converter's end, told in place of its question, e.g.
//   "物理量转换失败! quanrec.exe 无法打开数据原文件, 退出状态 2:\n" + data file
//   "波长转换已停止! lambrec.exe 已被用户停止, 已删除不完整的波长文本文件:\n" + text file
//   "波长未转换任何数据! lambrec.exe 写出的波长文本文件为空, 数据原文件短于文件头:\n" + data file
inline constexpr UserText kQuantityWord{"\xce\xef\xc0\xed\xc1\xbf", "物理量"};
inline constexpr UserText kWavelengthWord{"\xb2\xa8\xb3\xa4", "波长"};
inline constexpr UserText kTextFile{"\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe", "文本文件"};
inline constexpr UserText kFailed{"\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! ", "转换失败! "};
inline constexpr UserText kStopped{"\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! ", "转换已停止! "};
inline constexpr UserText kNothing{"\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! ", "未转换任何数据! "};
inline constexpr UserText kNotStarted{" \xce\xb4\xc4\xdc\xc6\xf4\xb6\xaf, ", " 未能启动, "};
inline constexpr UserText kNotWritten{"\xce\xb4\xc9\xfa\xb3\xc9", "未生成"};
inline constexpr UserText kStoppedByUser{" \xd2\xd1\xb1\xbb\xd3\xc3\xbb\xa7\xcd\xa3\xd6\xb9, ", " 已被用户停止, "};
inline constexpr UserText kRemovedIncomplete{"\xd2\xd1\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4",
                                             "已删除不完整的"};
inline constexpr UserText kNotRemovedIncomplete{"\xce\xb4\xc4\xdc\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4",
                                                "未能删除不完整的"};
inline constexpr UserText kWrote{" \xd0\xb4\xb3\xf6\xb5\xc4", " 写出的"};
// Status 0 with the header block alone:
//   "波长未转换任何数据! lambrec.exe 转换起始行为 40, 而数据原文件只有 40 条记录:\n" + data file
inline constexpr UserText kStartLineIs{" \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa ", " 转换起始行为 "};
inline constexpr UserText kButDataFileHas{", \xb6\xf8\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd6\xbb\xd3\xd0 ",
                                          ", 而数据原文件只有 "};
inline constexpr UserText kRecords{" \xcc\xf5\xbc\xc7\xc2\xbc", " 条记录"};
inline constexpr UserText kEmptyShortSource{
    "\xce\xaa\xbf\xd5, \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7",
    "为空, 数据原文件短于文件头"};
// Before a status that no converter gives of itself; then the text file.
inline constexpr UserText kExitStatus{" \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac ", " 退出状态 "};
inline constexpr UserText kNotFinished{"\xce\xb4\xcd\xea\xb3\xc9", "未完成"};
inline constexpr UserText kStatusAfterReason{", \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac ", ", 退出状态 "};

// What a converter's failure status means: the data file at fault, or the text
// file, whose name stands between a reason's two parts.
// Status 2.
inline constexpr UserText kCannotOpenSource{"\xce\xde\xb7\xa8\xb4\xf2\xbf\xaa\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe",
                                            "无法打开数据原文件"};
// Status 3: "无法写入" + text file + " (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件)".
inline constexpr UserText kCannotWrite{"\xce\xde\xb7\xa8\xd0\xb4\xc8\xeb", "无法写入"};
inline constexpr UserText kCannotWriteWhy{
    " (\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda\xbb\xf2\xd6\xbb\xb6\xc1, \xd5\xfd\xb1\xbb\xc6\xe4"
    "\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3, \xbb\xf2\xbe\xcd\xca\xc7\xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
    "\xbc\xfe)",
    " (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件)"};
// Status 4.
inline constexpr UserText kNotRealtimeFile{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe"
    ", \xbb\xf2\xcd\xa8\xb5\xc0\xca\xfd\xce\xaa\xb8\xba",
    "数据原文件不是实时数据文件, 或通道数为负"};
// Status 5.
inline constexpr UserText kNotVersion12{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe\xb2\xbb\xca\xc7 1.2",
    "数据原文件的格式版本不是 1.2"};
// Status 6: "写入" + text file + "失败 (例如磁盘已满)".
inline constexpr UserText kWriting{"\xd0\xb4\xc8\xeb", "写入"};
inline constexpr UserText kWritingFailed{"\xca\xa7\xb0\xdc (\xc0\xfd\xc8\xe7\xb4\xc5\xc5\xcc\xd2\xd1\xc2\xfa)",
                                         "失败 (例如磁盘已满)"};
// Status 7.
inline constexpr UserText kCannotReadSource{"\xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca\xa7\xb0\xdc",
                                            "读取数据原文件失败"};
// Status 8.
inline constexpr UserText kOutOfMemory{
    "\xc4\xda\xb4\xe6\xb2\xbb\xd7\xe3, \xce\xde\xb7\xa8\xd7\xaa\xbb\xbb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe",
    "内存不足, 无法转换数据原文件"};

// A running job: the caption begins with the figure, so that a taskbar
// button too narrow for the whole caption shows it: "37% - <caption>" or
// "已写 12.3 MB - <caption>". Then the question before it is stopped.
inline constexpr UserText kWritten{"\xd2\xd1\xd0\xb4 ", "已写 "};
inline constexpr UserText kStopQuestion{
    "\xd7\xaa\xbb\xbb\xc9\xd0\xce\xb4\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xcd\xa3\xd6\xb9\xd7\xaa\xbb\xbb? "
    "\xcd\xa3\xd6\xb9\xba\xf3\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe",
    "转换尚未完成! 是否停止转换? 停止后删除不完整的文本文件"};

// How files or a command line are handed to the dialog: several items
// dropped with a folder among them, a command line that names no data
// files, and names that the system code page cannot hold exactly, which
// are refused rather than taken in a near spelling (the names follow, one a
// line, "?" for what the code page cannot hold).
inline constexpr UserText kDropWithFolder{
    "\xcd\xcf\xb7\xc5\xb5\xc4\xb6\xe0\xb8\xf6\xcf\xee\xc4\xbf\xd6\xd0\xd3\xd0\xce\xc4\xbc\xfe\xbc\xd0! "
    "\xc7\xeb\xcd\xcf\xb7\xc5\xd2\xbb\xb8\xf6\xbb\xf2\xb6\xe0\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, "
    "\xbb\xf2\xd6\xbb\xcd\xcf\xb7\xc5\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe\xbc\xd0.",
    "拖放的多个项目中有文件夹! 请拖放一个或多个数据原文件, 或只拖放一个文件夹."};
inline constexpr UserText kDropOutsideCodePage{
    "\xcd\xcf\xb7\xc5\xb5\xc4\xce\xc4\xbc\xfe\xce\xb4\xb2\xc9\xd3\xc3 (\xc3\xfb\xb3\xc6\xba\xac\xd3\xd0"
    "\xcf\xb5\xcd\xb3\xb4\xfa\xc2\xeb\xd2\xb3\xce\xde\xb7\xa8\xb1\xed\xca\xbe\xb5\xc4\xd7\xd6\xb7\xfb):\n",
    "拖放的文件未采用 (名称含有系统代码页无法表示的字符):\n"};
// The ignored arguments follow, as a command line would quote them.
inline constexpr UserText kArgumentsIgnored{
    "\xc3\xfc\xc1\xee\xd0\xd0\xb2\xce\xca\xfd\xd2\xd1\xba\xf6\xc2\xd4 (\xd6\xbb\xbd\xd3\xca\xdc\xd2\xbb\xb8\xf6"
    "\xbb\xf2\xb6\xe0\xb8\xf6\xd2\xd1\xb4\xe6\xd4\xda\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe):\n",
    "命令行参数已忽略 (只接受一个或多个已存在的数据原文件):\n"};
inline constexpr UserText kArgumentsOutsideCodePage{
    "\xc3\xfc\xc1\xee\xd0\xd0\xb2\xce\xca\xfd\xd2\xd1\xba\xf6\xc2\xd4 (\xc3\xfb\xb3\xc6\xba\xac\xd3\xd0"
    "\xcf\xb5\xcd\xb3\xb4\xfa\xc2\xeb\xd2\xb3\xce\xde\xb7\xa8\xb1\xed\xca\xbe\xb5\xc4\xd7\xd6\xb7\xfb):\n",
    "命令行参数已忽略 (名称含有系统代码页无法表示的字符):\n"};
// A field that holds such a name refuses the job, e.g.
//   "转换未开始! 数据原文件的名称含有系统代码页无法表示的字符:\n" + name
inline constexpr UserText kOutputFolderLabel{"\xd7\xaa\xbb\xbb\xb1\xa3\xb4\xe6\xc4\xbf\xc2\xbc", "转换保存目录"};
inline constexpr UserText kNameOutsideCodePage{
    "\xb5\xc4\xc3\xfb\xb3\xc6\xba\xac\xd3\xd0\xcf\xb5\xcd\xb3\xb4\xfa\xc2\xeb\xd2\xb3\xce\xde\xb7\xa8\xb1\xed"
    "\xca\xbe\xb5\xc4\xd7\xd6\xb7\xfb:\n",
    "的名称含有系统代码页无法表示的字符:\n"};

// What became of a text file that is not a whole result, told after the
// converter's notice and before its file:
//   "..., 原有的波长文本文件已保留:\n"    the earlier file is back under its name
//   "..., 未留下物理量文本文件:\n"        the empty file it left is removed
inline constexpr UserText kEarlier{", \xd4\xad\xd3\xd0\xb5\xc4", ", 原有的"};
inline constexpr UserText kKept{"\xd2\xd1\xb1\xa3\xc1\xf4", "已保留"};
inline constexpr UserText kNoTextFileLeft{", \xce\xb4\xc1\xf4\xcf\xc2", ", 未留下"};
// The viewer could not be started on a finished text file; its path follows.
inline constexpr UserText kViewerNotStarted{
    "\xce\xde\xb7\xa8\xc6\xf4\xb6\xaf Notepad.exe, \xce\xb4\xc4\xdc\xb4\xf2\xbf\xaa\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n",
    "无法启动 Notepad.exe, 未能打开文本文件:\n"};

// The summary of a job of several recordings:
//   "转换结束! 共 12 个数据原文件: 已转换 9 个, 失败 2 个, 未转换 1 个"
// a line per recording not converted, "另有 3 个数据原文件未列出", and the question.
inline constexpr UserText kSummaryStart{"\xd7\xaa\xbb\xbb\xbd\xe1\xca\xf8! \xb9\xb2 ", "转换结束! 共 "};
inline constexpr UserText kSummaryConverted{
    " \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe: \xd2\xd1\xd7\xaa\xbb\xbb ", " 个数据原文件: 已转换 "};
inline constexpr UserText kSummaryFailed{" \xb8\xf6, \xca\xa7\xb0\xdc ", " 个, 失败 "};
inline constexpr UserText kSummaryNotConverted{" \xb8\xf6, \xce\xb4\xd7\xaa\xbb\xbb ", " 个, 未转换 "};
inline constexpr UserText kSummaryEnd{" \xb8\xf6", " 个"};
inline constexpr UserText kSummaryMore{"\xc1\xed\xd3\xd0 ", "另有 "};
inline constexpr UserText kSummaryUnlisted{" \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xce\xb4\xc1\xd0\xb3\xf6",
                                           " 个数据原文件未列出"};
inline constexpr UserText kOpenOutputFolder{"\xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xca\xe4\xb3\xf6\xce\xc4\xbc\xfe\xbc\xd0?",
                                            "是否打开输出文件夹?"};
// A recording left when the user stopped the job.
inline constexpr UserText kStoppedBeforeStart{
    "\xd3\xc3\xbb\xa7\xd2\xd1\xcd\xa3\xd6\xb9\xd7\xaa\xbb\xbb, \xce\xb4\xbf\xaa\xca\xbc", "用户已停止转换, 未开始"};

// The gate's checks of names, devices and the recording, e.g.
//   "转换未开始! 转换文件（物理量）不是磁盘上的文件 (设备或管道), 转换结果无法保存:\n" + text file
//   "转换未开始! 程序文件夹中没有 lambrec.exe:\n" + the program's folder
//   "转换未开始! 转换起始行为 40, 而数据原文件只有 40 条记录:\n" + data file
// and of several recordings at once: the refusals and questions, the notice
// "执行命令转换 3 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe " + arguments,
// a list's "还有 5 个" after its first lines.
inline constexpr UserText kUnreachableLiteralName{
    "\xb5\xc4\xc3\xfb\xb3\xc6\xd6\xd0\xd3\xd0\xd2\xd4\xbe\xe4\xb5\xe3\xbb\xf2\xbf\xd5\xb8\xf1\xbd\xe1\xce\xb2\xb5\xc4"
    "\xb2\xbf\xb7\xd6, \xbb\xf2 . \xbb\xf2 .. (\\\\?\\ \xc2\xb7\xbe\xb6\xb0\xb4\xd4\xad\xd1\xf9\xca\xb9\xd3\xc3, "
    "\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xce\xde\xb7\xa8\xb4\xf2\xbf\xaa\xd5\xe2\xd1\xf9\xb5\xc4\xce\xc4\xbc\xfe):\n",
    "的名称中有以句点或空格结尾的部分, 或 . 或 .. (\\\\?\\ 路径按原样使用, 其他程序无法打开这样的文件):\n"};
inline constexpr UserText kOutputNotOnDisk{
    "\xb2\xbb\xca\xc7\xb4\xc5\xc5\xcc\xc9\xcf\xb5\xc4\xce\xc4\xbc\xfe (\xc9\xe8\xb1\xb8\xbb\xf2\xb9\xdc\xb5\xc0), "
    "\xd7\xaa\xbb\xbb\xbd\xe1\xb9\xfb\xce\xde\xb7\xa8\xb1\xa3\xb4\xe6:\n",
    "不是磁盘上的文件 (设备或管道), 转换结果无法保存:\n"};
inline constexpr UserText kSeveralByCase{
    "\xd4\xda\xc7\xf8\xb7\xd6\xb4\xf3\xd0\xa1\xd0\xb4\xb5\xc4\xce\xc4\xbc\xfe\xbc\xd0\xd6\xd0\xb6\xd4\xd3\xa6\xb6\xe0"
    "\xb8\xf6\xd6\xbb\xd3\xd0\xb4\xf3\xd0\xa1\xd0\xb4\xb2\xbb\xcd\xac\xb5\xc4\xce\xc4\xbc\xfe:\n",
    "在区分大小写的文件夹中对应多个只有大小写不同的文件:\n"};
inline constexpr UserText kConverterMissing{"\xb3\xcc\xd0\xf2\xce\xc4\xbc\xfe\xbc\xd0\xd6\xd0\xc3\xbb\xd3\xd0 ",
                                            "程序文件夹中没有 "};
inline constexpr UserText kNotRecording{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe:\n",
    "数据原文件不是实时数据文件:\n"};
inline constexpr UserText kShorterThanHeader{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7, "
    "\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe:\n",
    "数据原文件短于文件头, 不是实时数据文件:\n"};
inline constexpr UserText kNegativeChannels{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xcd\xa8\xb5\xc0\xca\xfd\xce\xaa\xb8\xba:\n",
    "数据原文件的通道数为负:\n"};
inline constexpr UserText kStartLineAt{"\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa ", "转换起始行为 "};
inline constexpr UserText kSameOutput{
    "\xd2\xd4\xcf\xc2\xc1\xbd\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc3\xb5\xbd\xcd\xac\xd2\xbb\xb8\xf6"
    "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe:\n",
    "以下两个数据原文件得到同一个转换文件:\n"};
inline constexpr UserText kOutputIsOtherSource{
    "\xd2\xd4\xcf\xc2\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xca\xc7\xc1\xed"
    "\xd2\xbb\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe:\n",
    "以下数据原文件的转换文件是另一个数据原文件:\n"};
inline constexpr UserText kOutputIs{"\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe: ", "转换文件: "};
inline constexpr UserText kNoMatch{
    "\xc3\xbb\xd3\xd0\xd3\xeb\xd2\xd4\xcf\xc2\xc3\xfb\xb3\xc6\xc4\xa3\xca\xbd\xcf\xe0\xb7\xfb\xb5\xc4\xca\xfd\xbe\xdd"
    "\xd4\xad\xce\xc4\xbc\xfe:\n",
    "没有与以下名称模式相符的数据原文件:\n"};
inline constexpr UserText kCannotConvert{
    "\xd2\xd4\xcf\xc2\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xce\xde\xb7\xa8\xd7\xaa\xbb\xbb:\n",
    "以下数据原文件无法转换:\n"};
inline constexpr UserText kConvertOthers{"\xca\xc7\xb7\xf1\xd7\xaa\xbb\xbb\xc6\xe4\xcb\xfb ", "是否转换其他 "};
inline constexpr UserText kOthersEnd{" \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe?", " 个数据原文件?"};
inline constexpr UserText kNoneLeft{
    "\xc3\xbb\xd3\xd0\xbf\xc9\xd2\xd4\xd7\xaa\xbb\xbb\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe:\n",
    "没有可以转换的数据原文件:\n"};
inline constexpr UserText kMore{"\xbb\xb9\xd3\xd0 ", "还有 "};
inline constexpr UserText kMoreEnd{" \xb8\xf6", " 个"};
inline constexpr UserText kReplaceChoices{
    "\xca\xc7: \xc8\xab\xb2\xbf\xcc\xe6\xbb\xbb; \xb7\xf1: "
    "\xcc\xf8\xb9\xfd\xd2\xd1\xd3\xd0\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe; "
    "\xc8\xa1\xcf\xfb: \xc8\xab\xb2\xbf\xb2\xbb\xd7\xaa\xbb\xbb",
    "是: 全部替换; 否: 跳过已有文本文件的数据原文件; 取消: 全部不转换"};
inline constexpr UserText kNotReplaced{
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda, \xce\xb4\xcc\xe6\xbb\xbb", "文本文件已存在, 未替换"};
inline constexpr UserText kSeveralNotice{"\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb ", "执行命令转换 "};
inline constexpr UserText kSeveralNoticeEnd{
    " \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, \xb5\xda\xd2\xbb\xb8\xf6:\nquanrec.exe & lambrec.exe ",
    " 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe "};

// The quick look at a recording. Its title: file name + " - 8 通道, 1000 条记录",
// then " (抽样)" while it shows a sample.
inline constexpr UserText kChannelsAnd{" \xcd\xa8\xb5\xc0, ", " 通道, "};
inline constexpr UserText kRecordsInAll{" \xcc\xf5\xbc\xc7\xc2\xbc", " 条记录"};
inline constexpr UserText kSampled{" (\xb3\xe9\xd1\xf9)", " (抽样)"};
inline constexpr UserText kUseRangeButton{"\xca\xb9\xd3\xc3\xb4\xcb\xb7\xb6\xce\xa7", "使用此范围"};
inline constexpr UserText kAllButton{"\xc8\xab\xb2\xbf", "全部"};
// The status line: "记录 1000 至 1049, 时间 10000 至 10490, 共 50 条".
inline constexpr UserText kRecordWord{"\xbc\xc7\xc2\xbc ", "记录 "};
inline constexpr UserText kTo{" \xd6\xc1 ", " 至 "};
inline constexpr UserText kTimeWord{", \xca\xb1\xbc\xe4 ", ", 时间 "};
inline constexpr UserText kInAll{", \xb9\xb2 ", ", 共 "};
inline constexpr UserText kRecordsCounted{" \xcc\xf5", " 条"};
inline constexpr UserText kLookHint{
    "\xcd\xcf\xb6\xaf\xd1\xa1\xd4\xf1\xbc\xc7\xc2\xbc, \xb9\xf6\xc2\xd6\xcb\xf5\xb7\xc5, \xa1\xfb \xa1\xfa "
    "\xd2\xc6\xb6\xaf, F5 \xb6\xc1\xc8\xa1\xd0\xc2\xbc\xc7\xc2\xbc, Esc \xb9\xd8\xb1\xd5",
    "拖动选择记录, 滚轮缩放, ← → 移动, F5 读取新记录, Esc 关闭"};
inline constexpr UserText kBeyondRange{
    "\xcb\xf9\xd1\xa1\xbc\xc7\xc2\xbc\xb3\xac\xb3\xf6\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xba\xcd"
    "\xd7\xaa\xbb\xbb\xd0\xd0\xca\xfd\xc1\xbf\xc4\xdc\xb1\xed\xca\xbe\xb5\xc4\xb7\xb6\xce\xa7",
    "所选记录超出转换起始行和转换行数量能表示的范围"};
inline constexpr UserText kFieldsKeptDuringJob{
    "\xd7\xaa\xbb\xbb\xbd\xf8\xd0\xd0\xd6\xd0, \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xba\xcd\xd7\xaa"
    "\xbb\xbb\xd0\xd0\xca\xfd\xc1\xbf\xb1\xa3\xb3\xd6\xb2\xbb\xb1\xe4",
    "转换进行中, 转换起始行和转换行数量保持不变"};
// A lane's label: "ID 1, SN CH001-7919: 1538518 至 1558771, 0 值 3 个".
inline constexpr UserText kZerosWord{", 0 \xd6\xb5 ", ", 0 值 "};
inline constexpr UserText kTimesWord{" \xb8\xf6", " 个"};
inline constexpr UserText kNoValue{"\xce\xde\xd6\xb5", "无值"};
inline constexpr UserText kNoChannels{"\xc3\xbb\xd3\xd0\xcd\xa8\xb5\xc0", "没有通道"};
inline constexpr UserText kNoRecords{"\xc3\xbb\xd3\xd0\xbc\xc7\xc2\xbc", "没有记录"};
// "无法预览! " + what the data file field names wrong, as the checks before a job word it.
inline constexpr UserText kNoQuickLook{"\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! ", "无法预览! "};

// A job of several recordings with a range other than all records: after
// the notice's command, "每个数据原文件都按同一范围转换: 转换起始行 100, 转换行数量 50".
inline constexpr UserText kRangeOfEach{
    "\n\xc3\xbf\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xbc\xb0\xb4\xcd\xac\xd2\xbb\xb7\xb6"
    "\xce\xa7\xd7\xaa\xbb\xbb: \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0 ",
    "\n每个数据原文件都按同一范围转换: 转换起始行 "};
inline constexpr UserText kRangeOfEachCount{", \xd7\xaa\xbb\xbb\xd0\xd0\xca\xfd\xc1\xbf ", ", 转换行数量 "};
// "使用此范围" refused on the quick look's status line: the data file field
// names another recording now, the recording has no whole record, or the
// file was cut since it was read: "数据原文件已变短, 只剩 12 条完整记录, ...".
inline constexpr UserText kLookSourceChanged{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd2\xd1\xb8\xfc\xb8\xc4, \xc7\xeb\xd6\xd8\xd0\xc2\xd4\xa4\xc0\xc0",
    "数据原文件已更改, 请重新预览"};
inline constexpr UserText kLookNoWholeRecord{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xc3\xbb\xd3\xd0\xcd\xea\xd5\xfb\xb5\xc4\xbc\xc7\xc2\xbc, "
    "\xce\xde\xb7\xa8\xd1\xa1\xd4\xf1\xb7\xb6\xce\xa7",
    "数据原文件没有完整的记录, 无法选择范围"};
inline constexpr UserText kLookFileCut{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd2\xd1\xb1\xe4\xb6\xcc, \xd6\xbb\xca\xa3 ", "数据原文件已变短, 只剩 "};
inline constexpr UserText kLookFileCutEnd{
    " \xcc\xf5\xcd\xea\xd5\xfb\xbc\xc7\xc2\xbc, \xcb\xf9\xd1\xa1\xbc\xc7\xc2\xbc\xce\xb4\xd0\xb4\xc8\xeb (F5 "
    "\xd6\xd8\xd0\xc2\xb6\xc1\xc8\xa1)",
    " 条完整记录, 所选记录未写入 (F5 重新读取)"};

// Every text above, for the test of the twins.
inline constexpr const UserText* kAll[] = {&kNotStartedJob,
                                           &kQuantityLabel,
                                           &kWavelengthLabel,
                                           &kSourceLabel,
                                           &kAnd,
                                           &kListComma,
                                           &kSameFile,
                                           &kReplaceQuestion,
                                           &kSourceNotChosen,
                                           &kSourceMissing,
                                           &kSourceUnreadable,
                                           &kSourceIsFolder,
                                           &kSourceNotOnDisk,
                                           &kNotFilled,
                                           &kIsFolder,
                                           &kReadOnly,
                                           &kInUse,
                                           &kCreateFoldersQuestion,
                                           &kFolderNotCreated,
                                           &kJobNotice,
                                           &kQuantityQuestion,
                                           &kWavelengthQuestion,
                                           &kQuantityWord,
                                           &kWavelengthWord,
                                           &kTextFile,
                                           &kFailed,
                                           &kStopped,
                                           &kNothing,
                                           &kNotStarted,
                                           &kNotWritten,
                                           &kStoppedByUser,
                                           &kRemovedIncomplete,
                                           &kNotRemovedIncomplete,
                                           &kWrote,
                                           &kStartLineIs,
                                           &kButDataFileHas,
                                           &kRecords,
                                           &kEmptyShortSource,
                                           &kExitStatus,
                                           &kNotFinished,
                                           &kStatusAfterReason,
                                           &kCannotOpenSource,
                                           &kCannotWrite,
                                           &kCannotWriteWhy,
                                           &kNotRealtimeFile,
                                           &kNotVersion12,
                                           &kWriting,
                                           &kWritingFailed,
                                           &kCannotReadSource,
                                           &kOutOfMemory,
                                           &kWritten,
                                           &kStopQuestion,
                                           &kDropWithFolder,
                                           &kDropOutsideCodePage,
                                           &kArgumentsIgnored,
                                           &kArgumentsOutsideCodePage,
                                           &kOutputFolderLabel,
                                           &kNameOutsideCodePage,
                                           &kUnreachableLiteralName,
                                           &kOutputNotOnDisk,
                                           &kSeveralByCase,
                                           &kConverterMissing,
                                           &kNotRecording,
                                           &kShorterThanHeader,
                                           &kNegativeChannels,
                                           &kStartLineAt,
                                           &kSameOutput,
                                           &kOutputIsOtherSource,
                                           &kOutputIs,
                                           &kNoMatch,
                                           &kCannotConvert,
                                           &kConvertOthers,
                                           &kOthersEnd,
                                           &kNoneLeft,
                                           &kMore,
                                           &kMoreEnd,
                                           &kReplaceChoices,
                                           &kNotReplaced,
                                           &kSeveralNotice,
                                           &kSeveralNoticeEnd,
                                           &kEarlier,
                                           &kKept,
                                           &kNoTextFileLeft,
                                           &kViewerNotStarted,
                                           &kSummaryStart,
                                           &kSummaryConverted,
                                           &kSummaryFailed,
                                           &kSummaryNotConverted,
                                           &kSummaryEnd,
                                           &kSummaryMore,
                                           &kSummaryUnlisted,
                                           &kOpenOutputFolder,
                                           &kStoppedBeforeStart,
                                           &kChannelsAnd,
                                           &kRecordsInAll,
                                           &kSampled,
                                           &kUseRangeButton,
                                           &kAllButton,
                                           &kRecordWord,
                                           &kTo,
                                           &kTimeWord,
                                           &kInAll,
                                           &kRecordsCounted,
                                           &kLookHint,
                                           &kBeyondRange,
                                           &kFieldsKeptDuringJob,
                                           &kZerosWord,
                                           &kTimesWord,
                                           &kNoValue,
                                           &kNoChannels,
                                           &kNoRecords,
                                           &kNoQuickLook,
                                           &kRangeOfEach,
                                           &kRangeOfEachCount,
                                           &kLookSourceChanged,
                                           &kLookNoWholeRecord,
                                           &kLookFileCut,
                                           &kLookFileCutEnd};

}  // namespace tessaro::texts
