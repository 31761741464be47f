// What the driver's scenarios share: the dialog's texts and fields, the
// staged folders, a session with one running Tessaro.exe, and the steps
// several scenarios take.
//
// A scenario is a file scenarios/NAME.cpp that defines scenario::NAME(),
// which returns when the scenario ends and records its checks with Expect
// and Require. CMake makes the test tessaro_gui_NAME and the table entry.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "winui.hpp"

namespace driver {

// Texts of the dialog, as CP936 bytes.
inline const std::string kCaption = "Orvia 数据转换 (Ver: 1.2)";
// While a job runs the caption begins with its figure: "37% - " + kCaption.
inline const std::string kRunningEnd = " - " + kCaption;
inline const std::string kNoticeStart = "执行命令转换:\nquanrec.exe & lambrec.exe ";
// What the notice of one recording ends with when quanrec finds no sensor table.
inline const std::string kNoSensorTable = "\n未找到传感器表, 物理量文本文件为仪器测得的值";
// The same line of the several recordings' notice and summary.
inline std::string NoSensorTables(int recordings) {
    return "\n" + std::to_string(recordings) + " 个数据原文件未找到传感器表, 物理量文本文件为仪器测得的值";
}
inline const std::string kQuantityQuestion = "物理量转换完成! 是否打开转换后的物理量文本文件:\n";
inline const std::string kWavelengthQuestion = "波长转换完成! 是否打开转换后的波长文本文件:\n";
inline const std::string kQuantityNotStarted = "物理量转换失败! quanrec.exe 未能启动, 未生成物理量文本文件:\n";
inline const std::string kStopQuestion = "转换尚未完成! 是否停止转换? 停止后删除不完整的文本文件";
inline const std::string kReplaceQuestion = "文本文件已存在! 是否替换以下文本文件:\n";
inline const std::string kQuantityIsWavelength = "转换未开始! 转换文件（物理量）与转换文件（波长）是同一个文件:\n";
inline const std::string kQuantityIsSource = "转换未开始! 转换文件（物理量）与数据原文件是同一个文件:\n";
inline const std::string kWavelengthIsSource = "转换未开始! 转换文件（波长）与数据原文件是同一个文件:\n";
inline const std::string kSourceNotChosen = "转换未开始! 未选择数据原文件";
inline const std::string kSourceMissing = "转换未开始! 数据原文件不存在:\n";
inline const std::string kSourceIsFolder = "转换未开始! 数据原文件是文件夹, 不是文件:\n";
inline const std::string kSourceNotOnDisk =
    "转换未开始! 数据原文件不是磁盘上的文件 (管道或设备), 两个转换程序不能同时读取:\n";
inline const std::string kQuantityNotFilled = "转换未开始! 未填写转换文件（物理量）";
inline const std::string kWavelengthIsFolder = "转换未开始! 转换文件（波长）是文件夹, 不是文件:\n";
inline const std::string kQuantityReadOnly = "转换未开始! 无法写入转换文件（物理量） (文件或文件夹只读):\n";
inline const std::string kWavelengthInUse = "转换未开始! 无法写入转换文件（波长） (正被其他程序使用):\n";
inline const std::string kCreateFolders = "文件夹不存在! 是否创建以下文件夹:\n";
inline const std::string kQuantityNotWritable =
    "物理量转换失败! quanrec.exe 无法写入物理量文本文件 (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件), "
    "退出状态 3:\n";
inline const std::string kWavelengthNotWritable =
    "波长转换失败! lambrec.exe 无法写入波长文本文件 (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件), 退出状态 "
    "3:\n";
inline const std::string kQuantityNotRecording =
    "物理量转换失败! quanrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\n";
inline const std::string kWavelengthNotRecording =
    "波长转换失败! lambrec.exe 数据原文件不是实时数据文件, 或通道数为负, 退出状态 4:\n";
inline const std::string kQuantityNothing =
    "物理量未转换任何数据! quanrec.exe 写出的物理量文本文件为空, 数据原文件短于文件头:\n";
inline const std::string kWavelengthNothing =
    "波长未转换任何数据! lambrec.exe 写出的波长文本文件为空, 数据原文件短于文件头:\n";
inline const std::string kQuantityStopped =
    "物理量转换已停止! quanrec.exe 已被用户停止, 已删除不完整的物理量文本文件:\n";
inline const std::string kWavelengthStopped = "波长转换已停止! lambrec.exe 已被用户停止, 已删除不完整的波长文本文件:\n";
inline const std::string kDropWithFolder = "拖放的多个项目中有文件夹! 请拖放一个或多个数据原文件, 或只拖放一个文件夹.";
inline const std::string kArgumentsIgnored = "命令行参数已忽略 (只接受一个或多个已存在的数据原文件):\n";
// Names the code page cannot hold, refused with "?" in their place.
inline const std::string kDropOutsideCodePage = "拖放的文件未采用 (名称含有系统代码页无法表示的字符):\n";
inline const std::string kArgumentsOutsideCodePage = "命令行参数已忽略 (名称含有系统代码页无法表示的字符):\n";
inline const std::string kSourceOutsideCodePage = "转换未开始! 数据原文件的名称含有系统代码页无法表示的字符:\n";
// "物理量未转换任何数据! quanrec.exe 转换起始行为 40, 而数据原文件只有 40 条记录:\n" + data file
std::string NothingConverted(bool quantity, int startLine, int records, const std::string& dataFile);

constexpr int kSource = 1001, kFolder = 1002, kStart = 1003, kCount = 1004, kQuantity = 1006, kWavelength = 1007;
constexpr int kFields[] = {kSource, kFolder, kStart, kCount, kQuantity, kWavelength};

constexpr DWORD kShort = 20000;       // a window or a text that should follow at once (a loaded machine is slow)
constexpr DWORD kConversion = 60000;  // converters on a small recording

// The folders of a run: kit, stage and shots from the command line, the rest
// made by Stage.
struct Paths {
    std::string kit, stage, shots;
    std::string app, work, data, spacedData, out, spacedOut;
};

extern Paths paths;

// The installed programs in app, a working directory with decoys under the
// names Tessaro starts, and the recording as data\run1.dat and as
// "data dir\run 1.dat".
void Stage();

// The job most scenarios run: data\run1.dat converted into out.
struct Job {
    std::string source, quantity, wavelength;
};
Job Run1();

void CopyInto(const std::string& from, const std::string& to);
void MakeFolder(const std::string& path);
void ExpectNoDecoyRan();

// A command-line argument as the dialog quotes it.
std::string Quoted(const std::string& text);
// The record lines of a text file, or -1 when a line lacks its CR LF.
int DataLines(const std::string& text);
// The lines of a text, each without its '\n'.
std::vector<std::string> Lines(const std::string& text);

bool ShowsProgress(HWND dialog);
// The percentage a caption shows first, or -1.
int CaptionPercent(const std::string& caption);

// Text files a converter in app writes when run directly with these arguments.
std::string Reference(const std::string& converter, const std::string& arguments, const std::string& output);
// The text files both converters in app write when run directly on source
// with a start line and count ("2 7"), kept in the stage folder.
struct Converted {
    std::string quantity, wavelength;
};
Converted ConvertDirectly(const std::string& source, const std::string& range);
// Stand-in converters that take their time and end with status 0, beside a
// copy of Tessaro.exe named program.exe in a folder of their own; each writes
// copied's bytes in pieces when copied is given. The converters' logs are
// <folder>\quanrec.log and lambrec.log.
std::string StageFakeConverters(const std::string& name, DWORD delayMs, const std::string& copied,
                                const std::string& program = "Tessaro");

// One running Tessaro.exe, started from the working directory, and its dialog.
class Session {
public:
    // The program started with this argument string after its name.
    explicit Session(const std::string& exe, const std::string& arguments = "");
    // Arguments as the system holds them, also names the ANSI code page cannot hold.
    Session(const std::string& exe, const std::wstring& arguments);

    HWND Dialog() const { return m_dialog; }
    HWND Field(int id) const { return GetDlgItem(m_dialog, id); }
    std::string Text(int id) const { return WindowText(Field(id)); }
    Program& Process() { return m_program; }

    bool TextBecomes(int id, const std::string& want, DWORD timeoutMs = kShort) const;
    void ExpectText(int id, const std::string& want, const std::string& what) const;

    void Restore();
    // Selects the field's text and types over it.
    void Enter(int id, const std::string& text);
    // Selects the field's text and pastes over it, as in one edit.
    void PasteOver(int id, const std::string& text);
    void PasteOver(int id, const std::wstring& text);

    HWND WaitForBox(DWORD timeoutMs, const std::string& what);
    void Answer(HWND box, int button);
    bool NoBoxFor(DWORD ms);
    // Checks a box's text, caption and icon.
    void CheckBox(HWND box, const std::string& text, const std::string& icon, const std::string& caption,
                  const std::string& what);
    // The button that Enter presses in a box.
    static int DefaultButton(HWND box);

    std::map<int, std::string> Fields() const;
    void ExpectFields(const std::map<int, std::string>& before, const std::string& what) const;
    void ExpectEnds(const std::string& how);

private:
    HWND FindDialog() const;

    Program m_program;
    HWND m_dialog = nullptr;
};

// Both windows' rectangles and a margin, for a screenshot.
RECT Union(HWND a, HWND b);
// A screenshot name.png of the area, unless the run takes none.
void Shot(const std::string& name, RECT area);
// The dialog's window rectangle and a margin.
RECT DialogArea(const Session& s);

// Types a job's data file into the empty fields, then the output folder over
// the one the data file's folder gave.
void TypeJob(Session& s, const std::string& source, const std::string& folder);
// Restores the dialog and types the Run1 job into it; the wavelength field
// names its file.
void TypeRun1Job(Session& s);
// Types a job's data file and output folder over what the fields hold; the
// output fields follow the folder.
void EnterJob(Session& s, const std::string& source, const std::string& folder, const std::string& what);
// Presses OK on a filled-in job and closes the job notice: the converters run.
void ConfirmJob(Session& s);
// Fills in the job and starts it: the notice is answered, the converters run.
void StartJob(Session& s, const std::string& source, const std::string& folder);
// The same on a copy of run1.dat that is cut to 100 bytes while the notice
// is open, after the checks accepted it: the converters start on a data
// file shorter than its header, whose records cannot be counted.
void StartJobOnCutData(Session& s, const std::string& source, const std::string& folder);

// The question after a job that offers to open the quantity file, checked;
// it waits for the converters.
HWND QuantityQuestion(Session& s, const std::string& quantity);
// The question that offers to open the wavelength file, checked.
HWND WavelengthQuestion(Session& s, const std::string& wavelength);

// The system Notepad that Yes opened on a file: it shows the file's text,
// and it is closed again.
void ExpectViewer(const std::string& fileName, const std::string& text, const std::string& what);
// The job is over: no box follows, every field is as it was, no decoy ran,
// and Escape ends the program at once.
void ExpectJobOverThenEscapeEnds(Session& s, const std::map<int, std::string>& before);

// Drops the items onto the empty part of the dialog left of its buttons, as
// Wine hands over a drop from the X side.
void Drop(Session& s, const std::string& name, const std::vector<std::string>& items);
void Drop(Session& s, const std::string& name, const std::vector<std::wstring>& items);

// A click on the browse button at the right end of a browse field.
void ClickBrowseButton(HWND field);
HWND ChildOfClass(HWND parent, const std::string& name);
// Waits until the picker's folder tree is filled and opened.
void WaitForSettledTree(HWND picker);
// Makes the folders top and top\out, types top\out into the restored
// dialog, then edits 1006 by hand: a renamed 1006 shows that the folder
// field changed. Returns top\out.
std::string EnterOutputFolder(Session& s, const std::string& top);
// Moves the open folder picker up to the parent folder and picks that.
void PickParentFolder(Session& s, HWND picker);

// The ways a user asks to end the program, which while converters run ask
// whether to stop them instead: Escape, the Cancel button, the close box and
// a close from the taskbar.
struct EndRequest {
    std::string what;
    void (*ask)(Session&);
};
extern const EndRequest kEndRequests[4];

// A path on drive Z: as the Unix side names it, and a Unix shell command
// run to its end, for what Windows calls cannot make (a dangling link, a
// hard link over a file).
std::string UnixPath(const std::string& path);
void RunUnix(const std::string& command);

// Asks to end the program while the converters run: the stop question.
HWND AskToStop(Session& s, const EndRequest& request);
// Answers No and then Yes to the stop question: both converters end at once,
// both notices say they were stopped and their text files are gone, and the
// dialog is as it was.
void StopRunningJob(Session& s, const EndRequest& request, const std::string& quantity, const std::string& wavelength,
                    const std::map<int, std::string>& fields);

// The quick look: its window class, its buttons' texts, and the records
// that a column x of its plot starts with, as the window lays them out: the
// plot leaves kLookMargin pixels at each side of the client area.
inline const std::string kLookClass = "TessaroQuickLook";
inline const std::string kUseRange = "使用此范围", kAll = "全部", kSampled = " (抽样)";
constexpr int kQuickLookButton = 1008, kLookMargin = 8;
// Opens it with the button and waits for its window; every record is in
// once its title no longer says it shows a sample.
HWND OpenQuickLook(Session& s);
// Its button with this text, its status line, and a drag with the left
// button across its plot from one client x to another.
HWND LookButton(HWND look, const std::string& text);
HWND LookStatus(HWND look);
void DragAcross(HWND look, int fromX, int toX, int y);
// Whether the look's status line comes to hold the text.
bool LookStatusHolds(HWND look, const std::string& text);
std::uint64_t LookColumnStart(std::uint64_t records, int plotWidth, int x);

// The scenarios by name, from the files of scenarios/ (CMake writes it).
extern const std::map<std::string, void (*)()> kScenarios;

}  // namespace driver
