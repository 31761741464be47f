// Every text the front end shows, in one place, each one whole sentence.
//
// The program shows each as its code page 936 bytes, written as escapes so
// that every compiler stores the same bytes whatever its charset settings;
// beside them stands the same text in UTF-8, for the reader and for the test
// that decodes the escapes and holds them against it. An escape followed by
// an ASCII hex digit would swallow it: the literal is split there.
//
// What a sentence takes from its caller stands in it as a named slot,
// "{file}", and is listed after the twins; Filled puts the values in.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tessaro::texts {

struct UserText {
    std::string_view cp936;  // what the program shows
    std::string_view utf8;   // the same text, readable
    std::string_view slots;  // the names of its slots, each once, in the order they first appear
};

// The value of one slot: a text, or a number written in decimal.
class Slot {
public:
    constexpr Slot(std::string_view name, std::string_view text) : m_name(name), m_text(text) {}
    template <std::integral Number>
    constexpr Slot(std::string_view name, Number number)
        : m_name(name), m_number(true), m_negative(number < 0), m_magnitude(Magnitude(number)) {}

    std::string_view Name() const { return m_name; }
    // Room enough for the value written out.
    std::size_t MaxLength() const { return m_number ? 21 : m_text.size(); }
    void AppendTo(std::string& text) const;

private:
    template <std::integral Number>
    static constexpr std::uint64_t Magnitude(Number number) {
        if constexpr (std::is_signed_v<Number>)
            return number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
        else
            return number;
    }

    std::string_view m_name;
    std::string_view m_text;
    bool m_number = false;
    bool m_negative = false;
    std::uint64_t m_magnitude = 0;
};

// The text's code page 936 bytes with each slot replaced by its value. Every
// slot needs a value and every value a slot; a slot left without one keeps
// its "{name}" where it stands.
std::string Filled(const UserText& text, std::span<const Slot> values);
inline std::string Filled(const UserText& text, std::initializer_list<Slot> values) {
    return Filled(text, std::span(values.begin(), values.size()));
}

// Paths or list entries for a slot, one a line.
std::string OneALine(const std::vector<std::string>& lines);
// The same for a long list: the first `shown`, then how many more (kMoreLines).
std::string ListedLines(const std::vector<std::string>& lines, std::size_t shown);

// The fields of the dialog, as the notices name them in their {field} slots.
inline constexpr UserText kSourceLabel{"\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe", "数据原文件", ""};
inline constexpr UserText kQuantityLabel{"\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xce\xef\xc0\xed\xc1\xbf\xa3\xa9",
                                         "转换文件（物理量）", ""};
inline constexpr UserText kWavelengthLabel{"\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xa3\xa8\xb2\xa8\xb3\xa4\xa3\xa9",
                                           "转换文件（波长）", ""};
inline constexpr UserText kOutputFolderLabel{"\xd7\xaa\xbb\xbb\xb1\xa3\xb4\xe6\xc4\xbf\xc2\xbc", "转换保存目录", ""};

// The checks before a job starts. Every refusal opens as kRefusal does, so
// that a list of several recordings can show each one's reason alone.
inline constexpr UserText kRefusal{"\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {reason}:\n{file}",
                                   "转换未开始! {reason}:\n{file}", "reason file"};
// What every refusal holds before its reason.
inline constexpr std::string_view kRefusalHeading = kRefusal.cp936.substr(0, kRefusal.cp936.find("{reason}"));
inline constexpr UserText kTwoFieldsOneFile{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xd3\xeb{other}\xca\xc7\xcd\xac\xd2\xbb"
    "\xb8\xf6\xce\xc4\xbc\xfe:\n{file}",
    "转换未开始! {field}与{other}是同一个文件:\n{file}", "field other file"};
inline constexpr UserText kThreeFieldsOneFile{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xa1\xa2{other}\xd3\xeb{third}\xca\xc7"
    "\xcd\xac\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe:\n{file}",
    "转换未开始! {field}、{other}与{third}是同一个文件:\n{file}", "field other third file"};
inline constexpr UserText kSourceNotChosen{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xb4\xd1\xa1\xd4\xf1\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe",
    "转换未开始! 未选择数据原文件", ""};
inline constexpr UserText kSourceMissing{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2"
    "\xbb\xb4\xe6\xd4\xda:\n{file}",
    "转换未开始! 数据原文件不存在:\n{file}", "file"};
inline constexpr UserText kSourceUnreadable{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xde\xb7\xa8\xb6\xc1\xc8\xa1\xca\xfd\xbe"
    "\xdd\xd4\xad\xce\xc4\xbc\xfe:\n{file}",
    "转换未开始! 无法读取数据原文件:\n{file}", "file"};
inline constexpr UserText kSourceIsFolder{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xca"
    "\xc7\xce\xc4\xbc\xfe\xbc\xd0, \xb2\xbb\xca\xc7\xce\xc4\xbc\xfe:\n{file}",
    "转换未开始! 数据原文件是文件夹, 不是文件:\n{file}", "file"};
inline constexpr UserText kSourceNotOnDisk{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2"
    "\xbb\xca\xc7\xb4\xc5\xc5\xcc\xc9\xcf\xb5\xc4\xce\xc4\xbc\xfe (\xb9\xdc\xb5\xc0\xbb\xf2"
    "\xc9\xe8\xb1\xb8), \xc1\xbd\xb8\xf6\xd7\xaa\xbb\xbb\xb3\xcc\xd0\xf2\xb2\xbb\xc4\xdc\xcd"
    "\xac\xca\xb1\xb6\xc1\xc8\xa1:\n{file}",
    "转换未开始! 数据原文件不是磁盘上的文件 (管道或设备), 两个转换程序不能同时读取:\n{file}", "file"};
inline constexpr UserText kOutputNotFilled{"\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xb4\xcc\xee\xd0\xb4{field}",
                                           "转换未开始! 未填写{field}", "field"};
inline constexpr UserText kOutputIsFolder{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xca\xc7\xce\xc4\xbc\xfe\xbc\xd0, \xb2"
    "\xbb\xca\xc7\xce\xc4\xbc\xfe:\n{file}",
    "转换未开始! {field}是文件夹, 不是文件:\n{file}", "field file"};
inline constexpr UserText kOutputReadOnly{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xde\xb7\xa8\xd0\xb4\xc8\xeb{field} (\xce"
    "\xc4\xbc\xfe\xbb\xf2\xce\xc4\xbc\xfe\xbc\xd0\xd6\xbb\xb6\xc1):\n{file}",
    "转换未开始! 无法写入{field} (文件或文件夹只读):\n{file}", "field file"};
inline constexpr UserText kOutputInUse{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xde\xb7\xa8\xd0\xb4\xc8\xeb{field} (\xd5"
    "\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3):\n{file}",
    "转换未开始! 无法写入{field} (正被其他程序使用):\n{file}", "field file"};
inline constexpr UserText kFolderNotCreated{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xde\xb7\xa8\xb4\xb4\xbd\xa8\xce\xc4\xbc"
    "\xfe\xbc\xd0:\n{folder}",
    "转换未开始! 无法创建文件夹:\n{folder}", "folder"};
inline constexpr UserText kUnreachableLiteralName{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xb5\xc4\xc3\xfb\xb3\xc6\xd6\xd0\xd3"
    "\xd0\xd2\xd4\xbe\xe4\xb5\xe3\xbb\xf2\xbf\xd5\xb8\xf1\xbd\xe1\xce\xb2\xb5\xc4\xb2\xbf\xb7"
    "\xd6, \xbb\xf2 . \xbb\xf2 .. (\\\\?\\ \xc2\xb7\xbe\xb6\xb0\xb4\xd4\xad\xd1\xf9\xca\xb9"
    "\xd3\xc3, \xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xce\xde\xb7\xa8\xb4\xf2\xbf\xaa\xd5\xe2\xd1"
    "\xf9\xb5\xc4\xce\xc4\xbc\xfe):\n{file}",
    "转换未开始! {field}的名称中有以句点或空格结尾的部分, 或 . 或 .. (\\\\?\\ 路径按原样使用, "
    "其他程序无法打开这样的文件):\n{file}",
    "field file"};
inline constexpr UserText kOutputNotOnDisk{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xb2\xbb\xca\xc7\xb4\xc5\xc5\xcc\xc9"
    "\xcf\xb5\xc4\xce\xc4\xbc\xfe (\xc9\xe8\xb1\xb8\xbb\xf2\xb9\xdc\xb5\xc0), \xd7\xaa\xbb"
    "\xbb\xbd\xe1\xb9\xfb\xce\xde\xb7\xa8\xb1\xa3\xb4\xe6:\n{file}",
    "转换未开始! {field}不是磁盘上的文件 (设备或管道), 转换结果无法保存:\n{file}", "field file"};
inline constexpr UserText kSeveralByCase{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xd4\xda\xc7\xf8\xb7\xd6\xb4\xf3\xd0"
    "\xa1\xd0\xb4\xb5\xc4\xce\xc4\xbc\xfe\xbc\xd0\xd6\xd0\xb6\xd4\xd3\xa6\xb6\xe0\xb8\xf6\xd6"
    "\xbb\xd3\xd0\xb4\xf3\xd0\xa1\xd0\xb4\xb2\xbb\xcd\xac\xb5\xc4\xce\xc4\xbc\xfe:\n{files}",
    "转换未开始! {field}在区分大小写的文件夹中对应多个只有大小写不同的文件:\n{files}", "field files"};
inline constexpr UserText kConverterMissing{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xb3\xcc\xd0\xf2\xce\xc4\xbc\xfe\xbc\xd0\xd6"
    "\xd0\xc3\xbb\xd3\xd0 {program}:\n{folder}",
    "转换未开始! 程序文件夹中没有 {program}:\n{folder}", "program folder"};
inline constexpr UserText kNameOutsideCodePage{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! {field}\xb5\xc4\xc3\xfb\xb3\xc6\xba\xac\xd3"
    "\xd0\xcf\xb5\xcd\xb3\xb4\xfa\xc2\xeb\xd2\xb3\xce\xde\xb7\xa8\xb1\xed\xca\xbe\xb5\xc4\xd7"
    "\xd6\xb7\xfb:\n{name}",
    "转换未开始! {field}的名称含有系统代码页无法表示的字符:\n{name}", "field name"};
// Why a data file is no recording the converters will convert: the reason
// of kRefusal, and of a line of a list of several recordings.
inline constexpr UserText kShorterThanHeader{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7, \xb2"
    "\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe",
    "数据原文件短于文件头, 不是实时数据文件", ""};
inline constexpr UserText kNotRecording{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd"
    "\xce\xc4\xbc\xfe",
    "数据原文件不是实时数据文件", ""};
inline constexpr UserText kNotVersion12{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe\xb2\xbb"
    "\xca\xc7 1.2",
    "数据原文件的格式版本不是 1.2", ""};
inline constexpr UserText kNegativeChannels{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xcd\xa8\xb5\xc0\xca\xfd\xce\xaa\xb8\xba",
    "数据原文件的通道数为负", ""};
inline constexpr UserText kStartLinePastRecords{
    "\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa {start}, \xb6\xf8\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe\xd6\xbb\xd3\xd0 {records} \xcc\xf5\xbc\xc7\xc2\xbc",
    "转换起始行为 {start}, 而数据原文件只有 {records} 条记录", "start records"};
// The questions before missing folders are created and existing text files
// replaced, one path a line.
inline constexpr UserText kCreateFoldersQuestion{
    "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xb4\xb4\xbd\xa8\xd2"
    "\xd4\xcf\xc2\xce\xc4\xbc\xfe\xbc\xd0:\n{folders}",
    "文件夹不存在! 是否创建以下文件夹:\n{folders}", "folders"};
inline constexpr UserText kReplaceQuestion{
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xcc\xe6\xbb"
    "\xbb\xd2\xd4\xcf\xc2\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n{files}",
    "文本文件已存在! 是否替换以下文本文件:\n{files}", "files"};

// The job's plan: its notice with the first converter's arguments, and the
// question after each converter that has written its whole text file.
inline constexpr UserText kJobNotice{
    "\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb:\nquanrec.exe & lambrec.exe {arguments}",
    "执行命令转换:\nquanrec.exe & lambrec.exe {arguments}", "arguments"};
inline constexpr UserText kQuantityQuestion{
    "\xce\xef\xc0\xed\xc1\xbf\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xb4\xf2\xbf"
    "\xaa\xd7\xaa\xbb\xbb\xba\xf3\xb5\xc4\xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc"
    "\xfe:\n{file}",
    "物理量转换完成! 是否打开转换后的物理量文本文件:\n{file}", "file"};
inline constexpr UserText kWavelengthQuestion{
    "\xb2\xa8\xb3\xa4\xd7\xaa\xbb\xbb\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xb4\xf2\xbf\xaa\xd7"
    "\xaa\xbb\xbb\xba\xf3\xb5\xc4\xb2\xa8\xb3\xa4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n{file}",
    "波长转换完成! 是否打开转换后的波长文本文件:\n{file}", "file"};

// A converter's end, told in place of its question: {kind} is the word of
// its text file, {program} the converter, {file} the data file or the text
// file at fault, and {fate} what became of a text file that is no whole
// result (empty, or one of the clauses below).
inline constexpr UserText kQuantityWord{"\xce\xef\xc0\xed\xc1\xbf", "物理量", ""};
inline constexpr UserText kWavelengthWord{"\xb2\xa8\xb3\xa4", "波长", ""};
inline constexpr UserText kConverterNotStarted{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xce\xb4\xc4\xdc\xc6\xf4\xb6\xaf, \xce"
    "\xb4\xc9\xfa\xb3\xc9{kind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe{fate}:\n{file}",
    "{kind}转换失败! {program} 未能启动, 未生成{kind}文本文件{fate}:\n{file}", "kind program fate file"};
inline constexpr UserText kStoppedRemoved{
    "{kind}\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! {program} \xd2\xd1\xb1\xbb\xd3\xc3\xbb"
    "\xa7\xcd\xa3\xd6\xb9, \xd2\xd1\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4{kind}\xce"
    "\xc4\xb1\xbe\xce\xc4\xbc\xfe{fate}:\n{file}",
    "{kind}转换已停止! {program} 已被用户停止, 已删除不完整的{kind}文本文件{fate}:\n{file}", "kind program fate file"};
inline constexpr UserText kStoppedNotRemoved{
    "{kind}\xd7\xaa\xbb\xbb\xd2\xd1\xcd\xa3\xd6\xb9! {program} \xd2\xd1\xb1\xbb\xd3\xc3\xbb"
    "\xa7\xcd\xa3\xd6\xb9, \xce\xb4\xc4\xdc\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4{k"
    "ind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe{fate}:\n{file}",
    "{kind}转换已停止! {program} 已被用户停止, 未能删除不完整的{kind}文本文件{fate}:\n{file}",
    "kind program fate file"};
inline constexpr UserText kEmptyTextFile{
    "{kind}\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! {program} \xd0\xb4\xb3"
    "\xf6\xb5\xc4{kind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xaa\xbf\xd5, \xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe\xb6\xcc\xd3\xda\xce\xc4\xbc\xfe\xcd\xb7{fate}:\n{file}",
    "{kind}未转换任何数据! {program} 写出的{kind}文本文件为空, 数据原文件短于文件头{fate}:\n{file}",
    "kind program fate file"};
inline constexpr UserText kHeaderBlockAlone{
    "{kind}\xce\xb4\xd7\xaa\xbb\xbb\xc8\xce\xba\xce\xca\xfd\xbe\xdd! {program} \xd7\xaa\xbb"
    "\xbb\xc6\xf0\xca\xbc\xd0\xd0\xce\xaa {start}, \xb6\xf8\xca\xfd\xbe\xdd\xd4\xad\xce\xc4"
    "\xbc\xfe\xd6\xbb\xd3\xd0 {records} \xcc\xf5\xbc\xc7\xc2\xbc{fate}:\n{file}",
    "{kind}未转换任何数据! {program} 转换起始行为 {start}, 而数据原文件只有 {records} 条记录{fate}:\n{file}",
    "kind program start records fate file"};
// A status that no converter gives of itself, such as a crash's, or status 0
// with an unfinished text file.
inline constexpr UserText kUnfinished{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac {stat"
    "us}, {kind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xb4\xcd\xea\xb3\xc9{fate}:\n{file}",
    "{kind}转换失败! {program} 退出状态 {status}, {kind}文本文件未完成{fate}:\n{file}",
    "kind program status fate file"};
// The converters' failure statuses, 2 to 8 in turn.
inline constexpr UserText kCannotOpenSource{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xce\xde\xb7\xa8\xb4\xf2\xbf\xaa\xca"
    "\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac {status}{fate}:\n"
    "{file}",
    "{kind}转换失败! {program} 无法打开数据原文件, 退出状态 {status}{fate}:\n{file}", "kind program status fate file"};
inline constexpr UserText kCannotWriteText{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xce\xde\xb7\xa8\xd0\xb4\xc8\xeb{kind}"
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe (\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xb4\xe6\xd4\xda\xbb"
    "\xf2\xd6\xbb\xb6\xc1, \xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3, "
    "\xbb\xf2\xbe\xcd\xca\xc7\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe), \xcd\xcb\xb3\xf6\xd7"
    "\xb4\xcc\xac {status}{fate}:\n{file}",
    "{kind}转换失败! {program} 无法写入{kind}文本文件 (文件夹不存在或只读, 正被其他程序使用, 或就是数据原文件), "
    "退出状态 {status}{fate}:\n{file}",
    "kind program status fate file"};
inline constexpr UserText kNotRealtimeFile{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc"
    "\xfe\xb2\xbb\xca\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe, \xbb\xf2\xcd\xa8"
    "\xb5\xc0\xca\xfd\xce\xaa\xb8\xba, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac {status}{fate}:\n{fil"
    "e}",
    "{kind}转换失败! {program} 数据原文件不是实时数据文件, 或通道数为负, 退出状态 {status}{fate}:\n{file}",
    "kind program status fate file"};
inline constexpr UserText kWrongVersion{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc"
    "\xfe\xb5\xc4\xb8\xf1\xca\xbd\xb0\xe6\xb1\xbe\xb2\xbb\xca\xc7 1.2, \xcd\xcb\xb3\xf6\xd7"
    "\xb4\xcc\xac {status}{fate}:\n{file}",
    "{kind}转换失败! {program} 数据原文件的格式版本不是 1.2, 退出状态 {status}{fate}:\n{file}",
    "kind program status fate file"};
inline constexpr UserText kWritingFailed{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xd0\xb4\xc8\xeb{kind}\xce\xc4\xb1\xbe"
    "\xce\xc4\xbc\xfe\xca\xa7\xb0\xdc (\xc0\xfd\xc8\xe7\xb4\xc5\xc5\xcc\xd2\xd1\xc2\xfa), "
    "\xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac {status}{fate}:\n{file}",
    "{kind}转换失败! {program} 写入{kind}文本文件失败 (例如磁盘已满), 退出状态 {status}{fate}:\n{file}",
    "kind program status fate file"};
inline constexpr UserText kCannotReadSource{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xb6\xc1\xc8\xa1\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe\xca\xa7\xb0\xdc, \xcd\xcb\xb3\xf6\xd7\xb4\xcc\xac {status}{fate}:\n"
    "{file}",
    "{kind}转换失败! {program} 读取数据原文件失败, 退出状态 {status}{fate}:\n{file}", "kind program status fate file"};
inline constexpr UserText kOutOfMemory{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xc4\xda\xb4\xe6\xb2\xbb\xd7\xe3, \xce"
    "\xde\xb7\xa8\xd7\xaa\xbb\xbb\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, \xcd\xcb\xb3\xf6"
    "\xd7\xb4\xcc\xac {status}{fate}:\n{file}",
    "{kind}转换失败! {program} 内存不足, 无法转换数据原文件, 退出状态 {status}{fate}:\n{file}",
    "kind program status fate file"};
// The {fate} clauses: the earlier file is back under its name, or the empty file left is removed.
inline constexpr UserText kEarlierKept{
    ", \xd4\xad\xd3\xd0\xb5\xc4{kind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb1\xa3\xc1\xf4",
    ", 原有的{kind}文本文件已保留", "kind"};
inline constexpr UserText kNoTextFileLeft{", \xce\xb4\xc1\xf4\xcf\xc2{kind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe",
                                          ", 未留下{kind}文本文件", "kind"};
// The earlier file could not be put back under its name (another program
// holds it open): where it still is.
inline constexpr UserText kEarlierLeftAside{
    ", \xd4\xad\xd3\xd0\xb5\xc4{kind}\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xb4\xc4\xdc\xb7\xc5\xbb\xd8\xd4\xad\xc3\xfb, "
    "\xc8\xd4\xb1\xa3\xc1\xf4\xce\xaa {aside}",
    ", 原有的{kind}文本文件未能放回原名, 仍保留为 {aside}", "kind aside"};
// The viewer could not be started on a finished text file.
inline constexpr UserText kViewerNotStarted{
    "\xce\xde\xb7\xa8\xc6\xf4\xb6\xaf Notepad.exe, \xce\xb4\xc4\xdc\xb4\xf2\xbf\xaa\xce\xc4"
    "\xb1\xbe\xce\xc4\xbc\xfe:\n{file}",
    "无法启动 Notepad.exe, 未能打开文本文件:\n{file}", "file"};

// A running job: the caption begins with the figure, so that a taskbar
// button too narrow for the whole caption shows it (a percentage needs no
// words). Then the question before it is stopped.
inline constexpr UserText kWrittenCaption{"\xd2\xd1\xd0\xb4 {amount} - {caption}", "已写 {amount} - {caption}",
                                          "amount caption"};
inline constexpr UserText kStopQuestion{
    "\xd7\xaa\xbb\xbb\xc9\xd0\xce\xb4\xcd\xea\xb3\xc9! \xca\xc7\xb7\xf1\xcd\xa3\xd6\xb9\xd7"
    "\xaa\xbb\xbb? \xcd\xa3\xd6\xb9\xba\xf3\xc9\xbe\xb3\xfd\xb2\xbb\xcd\xea\xd5\xfb\xb5\xc4"
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe",
    "转换尚未完成! 是否停止转换? 停止后删除不完整的文本文件", ""};

// How files or a command line are handed to the dialog: several items
// dropped with a folder among them, a command line that names no data
// files, and names that the system code page cannot hold exactly, which
// are refused rather than taken in a near spelling ("?" for what the code
// page cannot hold, one name a line).
inline constexpr UserText kDropWithFolder{
    "\xcd\xcf\xb7\xc5\xb5\xc4\xb6\xe0\xb8\xf6\xcf\xee\xc4\xbf\xd6\xd0\xd3\xd0\xce\xc4\xbc\xfe"
    "\xbc\xd0! \xc7\xeb\xcd\xcf\xb7\xc5\xd2\xbb\xb8\xf6\xbb\xf2\xb6\xe0\xb8\xf6\xca\xfd\xbe"
    "\xdd\xd4\xad\xce\xc4\xbc\xfe, \xbb\xf2\xd6\xbb\xcd\xcf\xb7\xc5\xd2\xbb\xb8\xf6\xce\xc4"
    "\xbc\xfe\xbc\xd0.",
    "拖放的多个项目中有文件夹! 请拖放一个或多个数据原文件, 或只拖放一个文件夹.", ""};
inline constexpr UserText kDropOutsideCodePage{
    "\xcd\xcf\xb7\xc5\xb5\xc4\xce\xc4\xbc\xfe\xce\xb4\xb2\xc9\xd3\xc3 (\xc3\xfb\xb3\xc6\xba"
    "\xac\xd3\xd0\xcf\xb5\xcd\xb3\xb4\xfa\xc2\xeb\xd2\xb3\xce\xde\xb7\xa8\xb1\xed\xca\xbe\xb5"
    "\xc4\xd7\xd6\xb7\xfb):\n{names}",
    "拖放的文件未采用 (名称含有系统代码页无法表示的字符):\n{names}", "names"};
// The ignored arguments as a command line would quote them.
inline constexpr UserText kArgumentsIgnored{
    "\xc3\xfc\xc1\xee\xd0\xd0\xb2\xce\xca\xfd\xd2\xd1\xba\xf6\xc2\xd4 (\xd6\xbb\xbd\xd3\xca"
    "\xdc\xd2\xbb\xb8\xf6\xbb\xf2\xb6\xe0\xb8\xf6\xd2\xd1\xb4\xe6\xd4\xda\xb5\xc4\xca\xfd\xbe"
    "\xdd\xd4\xad\xce\xc4\xbc\xfe):\n{arguments}",
    "命令行参数已忽略 (只接受一个或多个已存在的数据原文件):\n{arguments}", "arguments"};
inline constexpr UserText kArgumentsOutsideCodePage{
    "\xc3\xfc\xc1\xee\xd0\xd0\xb2\xce\xca\xfd\xd2\xd1\xba\xf6\xc2\xd4 (\xc3\xfb\xb3\xc6\xba"
    "\xac\xd3\xd0\xcf\xb5\xcd\xb3\xb4\xfa\xc2\xeb\xd2\xb3\xce\xde\xb7\xa8\xb1\xed\xca\xbe\xb5"
    "\xc4\xd7\xd6\xb7\xfb):\n{names}",
    "命令行参数已忽略 (名称含有系统代码页无法表示的字符):\n{names}", "names"};

// A job of several recordings: its refusals and questions, {lines} one
// path or "reason: path" a line, a long list ended by kMoreLines; its notice;
// and its summary, {lines} a "path: reason" line for each recording not
// converted, a long list ended by kUnlisted.
inline constexpr UserText kNoMatch{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xc3\xbb\xd3\xd0\xd3\xeb\xd2\xd4\xcf\xc2\xc3"
    "\xfb\xb3\xc6\xc4\xa3\xca\xbd\xcf\xe0\xb7\xfb\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc"
    "\xfe:\n{pattern}",
    "转换未开始! 没有与以下名称模式相符的数据原文件:\n{pattern}", "pattern"};
inline constexpr UserText kSameOutput{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd2\xd4\xcf\xc2\xc1\xbd\xb8\xf6\xca\xfd\xbe"
    "\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc3\xb5\xbd\xcd\xac\xd2\xbb\xb8\xf6\xd7\xaa\xbb\xbb\xce"
    "\xc4\xbc\xfe:\n{file}\n{other}\n\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe: {output}",
    "转换未开始! 以下两个数据原文件得到同一个转换文件:\n{file}\n{other}\n转换文件: {output}", "file other output"};
inline constexpr UserText kOutputIsOtherSource{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xd2\xd4\xcf\xc2\xca\xfd\xbe\xdd\xd4\xad\xce"
    "\xc4\xbc\xfe\xb5\xc4\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xca\xc7\xc1\xed\xd2\xbb\xb8\xf6\xca"
    "\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe:\n{file}\n\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe: {output"
    "}",
    "转换未开始! 以下数据原文件的转换文件是另一个数据原文件:\n{file}\n转换文件: {output}", "file output"};
// The reason in a summary: a text file became one of the job's data files
// after the checks (a link or a recording put at its name).
inline constexpr UserText kOutputBecameSource{
    "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe {output} "
    "\xd2\xd1\xca\xc7\xb1\xbe\xb4\xce\xd7\xaa\xbb\xbb\xb5\xc4\xd2\xbb\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe, "
    "\xce\xb4\xbf\xaa\xca\xbc",
    "转换文件 {output} 已是本次转换的一个数据原文件, 未开始", "output"};
inline constexpr UserText kNoneLeft{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xc3\xbb\xd3\xd0\xbf\xc9\xd2\xd4\xd7\xaa\xbb"
    "\xbb\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe:\n{lines}",
    "转换未开始! 没有可以转换的数据原文件:\n{lines}", "lines"};
inline constexpr UserText kConvertOthers{
    "\xd2\xd4\xcf\xc2\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xce\xde\xb7\xa8\xd7\xaa\xbb\xbb"
    ":\n{lines}\n\xca\xc7\xb7\xf1\xd7\xaa\xbb\xbb\xc6\xe4\xcb\xfb {count} \xb8\xf6\xca\xfd"
    "\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe?",
    "以下数据原文件无法转换:\n{lines}\n是否转换其他 {count} 个数据原文件?", "lines count"};
inline constexpr UserText kReplaceSeveral{
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda! \xca\xc7\xb7\xf1\xcc\xe6\xbb"
    "\xbb\xd2\xd4\xcf\xc2\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe:\n{lines}\n\xca\xc7: \xc8\xab\xb2"
    "\xbf\xcc\xe6\xbb\xbb; \xb7\xf1: \xcc\xf8\xb9\xfd\xd2\xd1\xd3\xd0\xce\xc4\xb1\xbe\xce\xc4"
    "\xbc\xfe\xb5\xc4\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe; \xc8\xa1\xcf\xfb: \xc8\xab\xb2"
    "\xbf\xb2\xbb\xd7\xaa\xbb\xbb",
    "文本文件已存在! 是否替换以下文本文件:\n{lines}\n是: 全部替换; 否: 跳过已有文本文件的数据原文件; 取消: 全部不转换",
    "lines"};
inline constexpr UserText kMoreLines{"\xbb\xb9\xd3\xd0 {count} \xb8\xf6", "还有 {count} 个", "count"};
inline constexpr UserText kNotReplaced{
    "\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xd2\xd1\xb4\xe6\xd4\xda, \xce\xb4\xcc\xe6\xbb\xbb", "文本文件已存在, 未替换", ""};
inline constexpr UserText kSeveralNotice{
    "\xd6\xb4\xd0\xd0\xc3\xfc\xc1\xee\xd7\xaa\xbb\xbb {count} \xb8\xf6\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe, \xb5\xda\xd2\xbb\xb8\xf6:\nquanrec.exe & lambrec.exe {arguments}",
    "执行命令转换 {count} 个数据原文件, 第一个:\nquanrec.exe & lambrec.exe {arguments}", "count arguments"};
inline constexpr UserText kSummary{
    "\xd7\xaa\xbb\xbb\xbd\xe1\xca\xf8! \xb9\xb2 {count} \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce"
    "\xc4\xbc\xfe: \xd2\xd1\xd7\xaa\xbb\xbb {converted} \xb8\xf6, \xca\xa7\xb0\xdc {failed} "
    "\xb8\xf6, \xce\xb4\xd7\xaa\xbb\xbb {unconverted} \xb8\xf6{lines}\n\n\xca\xc7\xb7\xf1\xb4"
    "\xf2\xbf\xaa\xca\xe4\xb3\xf6\xce\xc4\xbc\xfe\xbc\xd0?",
    "转换结束! 共 {count} 个数据原文件: 已转换 {converted} 个, 失败 {failed} 个, 未转换 {unconverted} "
    "个{lines}\n\n是否打开输出文件夹?",
    "count converted failed unconverted lines"};
inline constexpr UserText kUnlisted{
    "\xc1\xed\xd3\xd0 {count} \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xce\xb4\xc1"
    "\xd0\xb3\xf6",
    "另有 {count} 个数据原文件未列出", "count"};
// A recording left when the user stopped the job.
inline constexpr UserText kStoppedBeforeStart{
    "\xd3\xc3\xbb\xa7\xd2\xd1\xcd\xa3\xd6\xb9\xd7\xaa\xbb\xbb, \xce\xb4\xbf\xaa\xca\xbc", "用户已停止转换, 未开始", ""};
// A recording left out because its text file, even by its whole name, is
// another recording's data file or text file.
inline constexpr UserText kOutputsClash{
    "\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xd3\xeb\xc1\xed\xd2\xbb\xb8\xf6\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe\xbb\xf2\xc6\xe4\xd7\xaa\xbb\xbb\xce\xc4\xbc\xfe\xca\xc7\xcd\xac"
    "\xd2\xbb\xb8\xf6\xce\xc4\xbc\xfe",
    "转换文件与另一个数据原文件或其转换文件是同一个文件", ""};
// After the notice's command and after the summary's counts: the recordings
// whose text files are named by the whole name before the extension, {lines}
// one path (the notice) or "path: text files" (the summary) a line.
inline constexpr UserText kWholeNamed{
    "\n\xd2\xd4\xcf\xc2\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb5\xc4\xce\xc4\xb1\xbe"
    "\xce\xc4\xbc\xfe\xb0\xb4\xc0\xa9\xd5\xb9\xc3\xfb\xc7\xb0\xb5\xc4\xcd\xea\xd5\xfb\xc3"
    "\xfb\xb3\xc6\xc3\xfc\xc3\xfb:\n{lines}",
    "\n以下数据原文件的文本文件按扩展名前的完整名称命名:\n{lines}", "lines"};
// The caption while the checks of several recordings look at their files.
inline constexpr UserText kCheckingCaption{"{done}/{count} \xd2\xd1\xbc\xec\xb2\xe9 - {caption}",
                                           "{done}/{count} 已检查 - {caption}", "done count caption"};

// The quick look at a recording: its title, its buttons, its hint, the
// status line of a selection, a lane's label, and what it tells instead of
// opening or of drawing.
inline constexpr UserText kLookTitle{"{name} - {channels} \xcd\xa8\xb5\xc0, {records} \xcc\xf5\xbc\xc7\xc2\xbc",
                                     "{name} - {channels} 通道, {records} 条记录", "name channels records"};
inline constexpr UserText kLookTitleSampled{
    "{name} - {channels} \xcd\xa8\xb5\xc0, {records} \xcc\xf5\xbc\xc7\xc2\xbc (\xb3\xe9\xd1"
    "\xf9)",
    "{name} - {channels} 通道, {records} 条记录 (抽样)", "name channels records"};
inline constexpr UserText kUseRangeButton{"\xca\xb9\xd3\xc3\xb4\xcb\xb7\xb6\xce\xa7", "使用此范围", ""};
inline constexpr UserText kAllButton{"\xc8\xab\xb2\xbf", "全部", ""};
inline constexpr UserText kLookHint{
    "\xcd\xcf\xb6\xaf\xd1\xa1\xd4\xf1\xbc\xc7\xc2\xbc, \xb9\xf6\xc2\xd6\xcb\xf5\xb7\xc5, \xa1"
    "\xfb \xa1\xfa \xd2\xc6\xb6\xaf, F5 \xb6\xc1\xc8\xa1\xd0\xc2\xbc\xc7\xc2\xbc, Esc \xb9"
    "\xd8\xb1\xd5",
    "拖动选择记录, 滚轮缩放, ← → 移动, F5 读取新记录, Esc 关闭", ""};
inline constexpr UserText kLookSelection{
    "\xbc\xc7\xc2\xbc {first} \xd6\xc1 {last}, \xca\xb1\xbc\xe4 {firstTime} \xd6\xc1 {lastTim"
    "e}, \xb9\xb2 {count} \xcc\xf5",
    "记录 {first} 至 {last}, 时间 {firstTime} 至 {lastTime}, 共 {count} 条", "first last firstTime lastTime count"};
inline constexpr UserText kLaneValues{"ID {id}, SN {sn}: {min} \xd6\xc1 {max}", "ID {id}, SN {sn}: {min} 至 {max}",
                                      "id sn min max"};
inline constexpr UserText kLaneValuesAndZeros{"ID {id}, SN {sn}: {min} \xd6\xc1 {max}, 0 \xd6\xb5 {zeros} \xb8\xf6",
                                              "ID {id}, SN {sn}: {min} 至 {max}, 0 值 {zeros} 个",
                                              "id sn min max zeros"};
inline constexpr UserText kLaneNoValue{"ID {id}, SN {sn}: \xce\xde\xd6\xb5", "ID {id}, SN {sn}: 无值", "id sn"};
inline constexpr UserText kLaneNoValueButZeros{"ID {id}, SN {sn}: \xce\xde\xd6\xb5, 0 \xd6\xb5 {zeros} \xb8\xf6",
                                               "ID {id}, SN {sn}: 无值, 0 值 {zeros} 个", "id sn zeros"};
inline constexpr UserText kNoChannels{"\xc3\xbb\xd3\xd0\xcd\xa8\xb5\xc0", "没有通道", ""};
inline constexpr UserText kNoRecords{"\xc3\xbb\xd3\xd0\xbc\xc7\xc2\xbc", "没有记录", ""};
inline constexpr UserText kBeyondRange{
    "\xcb\xf9\xd1\xa1\xbc\xc7\xc2\xbc\xb3\xac\xb3\xf6\xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0"
    "\xba\xcd\xd7\xaa\xbb\xbb\xd0\xd0\xca\xfd\xc1\xbf\xc4\xdc\xb1\xed\xca\xbe\xb5\xc4\xb7\xb6"
    "\xce\xa7",
    "所选记录超出转换起始行和转换行数量能表示的范围", ""};
inline constexpr UserText kFieldsKeptDuringJob{
    "\xd7\xaa\xbb\xbb\xbd\xf8\xd0\xd0\xd6\xd0, \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0\xba"
    "\xcd\xd7\xaa\xbb\xbb\xd0\xd0\xca\xfd\xc1\xbf\xb1\xa3\xb3\xd6\xb2\xbb\xb1\xe4",
    "转换进行中, 转换起始行和转换行数量保持不变", ""};
inline constexpr UserText kLookSourceNotChosen{
    "\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! \xce\xb4\xd1\xa1\xd4\xf1\xca\xfd\xbe\xdd\xd4\xad\xce"
    "\xc4\xbc\xfe",
    "无法预览! 未选择数据原文件", ""};
inline constexpr UserText kLookSourceMissing{
    "\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xb4"
    "\xe6\xd4\xda:\n{file}",
    "无法预览! 数据原文件不存在:\n{file}", "file"};
inline constexpr UserText kLookCannotOpen{
    "\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! \xce\xde\xb7\xa8\xb4\xf2\xbf\xaa\xca\xfd\xbe\xdd\xd4"
    "\xad\xce\xc4\xbc\xfe:\n{file}",
    "无法预览! 无法打开数据原文件:\n{file}", "file"};
inline constexpr UserText kLookNotRecording{
    "\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb2\xbb\xca"
    "\xc7\xca\xb5\xca\xb1\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe, \xbb\xf2\xcd\xa8\xb5\xc0\xca\xfd"
    "\xce\xaa\xb8\xba:\n{file}",
    "无法预览! 数据原文件不是实时数据文件, 或通道数为负:\n{file}", "file"};

// A job of several recordings with a range other than all records: the line
// after the notice's command.
inline constexpr UserText kRangeOfEach{
    "\n\xc3\xbf\xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb6\xbc\xb0\xb4\xcd\xac\xd2\xbb\xb7\xb6"
    "\xce\xa7\xd7\xaa\xbb\xbb: \xd7\xaa\xbb\xbb\xc6\xf0\xca\xbc\xd0\xd0 {start}, \xd7\xaa\xbb\xbb\xd0\xd0"
    "\xca\xfd\xc1\xbf {count}",
    "\n每个数据原文件都按同一范围转换: 转换起始行 {start}, 转换行数量 {count}", "start count"};
// The quick look refused as the checks before a job refuse the file, under
// its own heading: {refusal} is their sentence after kRefusalHeading.
inline constexpr UserText kLookRefusal{"\xce\xde\xb7\xa8\xd4\xa4\xc0\xc0! {refusal}", "无法预览! {refusal}", "refusal"};
// "使用此范围" refused on the quick look's status line: the data file field
// names another recording now, the recording has no whole record, or the
// file was cut since it was read.
inline constexpr UserText kLookSourceChanged{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd2\xd1\xb8\xfc\xb8\xc4, \xc7\xeb\xd6\xd8\xd0\xc2\xd4\xa4\xc0\xc0",
    "数据原文件已更改, 请重新预览", ""};
inline constexpr UserText kLookNoWholeRecord{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xc3\xbb\xd3\xd0\xcd\xea\xd5\xfb\xb5\xc4\xbc\xc7\xc2\xbc, "
    "\xce\xde\xb7\xa8\xd1\xa1\xd4\xf1\xb7\xb6\xce\xa7",
    "数据原文件没有完整的记录, 无法选择范围", ""};
inline constexpr UserText kLookFileCut{
    "\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xd2\xd1\xb1\xe4\xb6\xcc, \xd6\xbb\xca\xa3 {count} "
    "\xcc\xf5\xcd\xea\xd5\xfb\xbc\xc7\xc2\xbc, \xcb\xf9\xd1\xa1\xbc\xc7\xc2\xbc\xce\xb4\xd0\xb4\xc8\xeb (F5 "
    "\xd6\xd8\xd0\xc2\xb6\xc1\xc8\xa1)",
    "数据原文件已变短, 只剩 {count} 条完整记录, 所选记录未写入 (F5 重新读取)", "count"};

// The sensor tables that quanrec converts the recordings with, as it tells
// when asked before the start: a line after the command of one recording;
// for several, a line per table with the count of its recordings, a long
// list ended by kMoreSensorTables.
inline constexpr UserText kSensorTableUsed{
    "\n\xce\xef\xc0\xed\xc1\xbf\xb0\xb4\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed\xd7\xaa\xbb\xbb: "
    "{table}",
    "\n物理量按传感器表转换: {table}", "table"};
inline constexpr UserText kNoSensorTable{
    "\n\xce\xb4\xd5\xd2\xb5\xbd\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed, \xce\xef\xc0\xed\xc1\xbf\xce"
    "\xc4\xb1\xbe\xce\xc4\xbc\xfe\xce\xaa\xd2\xc7\xc6\xf7\xb2\xe2\xb5\xc3\xb5\xc4\xd6\xb5",
    "\n未找到传感器表, 物理量文本文件为仪器测得的值", ""};
inline constexpr UserText kSensorTableCount{
    "\n{count} \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xb0\xb4\xb4\xab\xb8\xd0\xc6"
    "\xf7\xb1\xed\xd7\xaa\xbb\xbb: {table}",
    "\n{count} 个数据原文件按传感器表转换: {table}", "count table"};
inline constexpr UserText kNoSensorTableCount{
    "\n{count} \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe\xce\xb4\xd5\xd2\xb5\xbd\xb4"
    "\xab\xb8\xd0\xc6\xf7\xb1\xed, \xce\xef\xc0\xed\xc1\xbf\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe"
    "\xce\xaa\xd2\xc7\xc6\xf7\xb2\xe2\xb5\xc3\xb5\xc4\xd6\xb5",
    "\n{count} 个数据原文件未找到传感器表, 物理量文本文件为仪器测得的值", "count"};
inline constexpr UserText kMoreSensorTables{
    "\n\xc1\xed\xd3\xd0 {count} \xb8\xf6\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed, \xd3\xc3\xd3\xda "
    "{recordings} \xb8\xf6\xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc\xfe",
    "\n另有 {count} 个传感器表, 用于 {recordings} 个数据原文件", "count recordings"};
// The start refused: tables that quanrec would refuse, {faults} its messages
// one a line; quanrec that could not be asked, or whose report is not whole.
inline constexpr UserText kSensorTablesRefused{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! quanrec.exe \xb2\xbb\xc4\xdc\xca\xb9\xd3\xc3"
    "\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed:\n{faults}",
    "转换未开始! quanrec.exe 不能使用传感器表:\n{faults}", "faults"};
inline constexpr UserText kSensorCheckNotStarted{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! quanrec.exe \xce\xb4\xc4\xdc\xc6\xf4\xb6\xaf, "
    "\xce\xde\xb7\xa8\xbc\xec\xb2\xe9\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed:\n{program}",
    "转换未开始! quanrec.exe 未能启动, 无法检查传感器表:\n{program}", "program"};
inline constexpr UserText kSensorListNotWritten{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! \xce\xde\xb7\xa8\xd4\xda\xc1\xd9\xca\xb1\xce"
    "\xc4\xbc\xfe\xbc\xd0\xd6\xd0\xd0\xb4\xc8\xeb\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed\xbc\xec\xb2"
    "\xe9\xc7\xe5\xb5\xa5:\n{folder}",
    "转换未开始! 无法在临时文件夹中写入传感器表检查清单:\n{folder}", "folder"};
inline constexpr UserText kSensorReportNotWhole{
    "\xd7\xaa\xbb\xbb\xce\xb4\xbf\xaa\xca\xbc! quanrec.exe \xbc\xec\xb2\xe9\xb4\xab\xb8\xd0"
    "\xc6\xf7\xb1\xed\xb5\xc4\xb1\xa8\xb8\xe6\xb2\xbb\xcd\xea\xd5\xfb, \xcd\xcb\xb3\xf6\xd7"
    "\xb4\xcc\xac {status}:\n{program}",
    "转换未开始! quanrec.exe 检查传感器表的报告不完整, 退出状态 {status}:\n{program}", "status program"};
// quanrec's status 9 after a job: the table beside the data file could not be used.
inline constexpr UserText kSensorTableFault{
    "{kind}\xd7\xaa\xbb\xbb\xca\xa7\xb0\xdc! {program} \xca\xfd\xbe\xdd\xd4\xad\xce\xc4\xbc"
    "\xfe\xb5\xc4\xb4\xab\xb8\xd0\xc6\xf7\xb1\xed\xd3\xd0\xce\xf3, \xcd\xcb\xb3\xf6\xd7\xb4"
    "\xcc\xac {status}{fate}:\n{file}",
    "{kind}转换失败! {program} 数据原文件的传感器表有误, 退出状态 {status}{fate}:\n{file}",
    "kind program status fate file"};

// Every text above, for the tests of the twins and of the slots.
inline constexpr const UserText* kAll[] = {
    &kSourceLabel,
    &kQuantityLabel,
    &kWavelengthLabel,
    &kOutputFolderLabel,
    &kRefusal,
    &kTwoFieldsOneFile,
    &kThreeFieldsOneFile,
    &kSourceNotChosen,
    &kSourceMissing,
    &kSourceUnreadable,
    &kSourceIsFolder,
    &kSourceNotOnDisk,
    &kOutputNotFilled,
    &kOutputIsFolder,
    &kOutputReadOnly,
    &kOutputInUse,
    &kFolderNotCreated,
    &kUnreachableLiteralName,
    &kOutputNotOnDisk,
    &kSeveralByCase,
    &kConverterMissing,
    &kNameOutsideCodePage,
    &kShorterThanHeader,
    &kNotRecording,
    &kNotVersion12,
    &kNegativeChannels,
    &kStartLinePastRecords,
    &kCreateFoldersQuestion,
    &kReplaceQuestion,
    &kJobNotice,
    &kQuantityQuestion,
    &kWavelengthQuestion,
    &kQuantityWord,
    &kWavelengthWord,
    &kConverterNotStarted,
    &kStoppedRemoved,
    &kStoppedNotRemoved,
    &kEmptyTextFile,
    &kHeaderBlockAlone,
    &kUnfinished,
    &kCannotOpenSource,
    &kCannotWriteText,
    &kNotRealtimeFile,
    &kWrongVersion,
    &kWritingFailed,
    &kCannotReadSource,
    &kOutOfMemory,
    &kEarlierKept,
    &kNoTextFileLeft,
    &kEarlierLeftAside,
    &kViewerNotStarted,
    &kWrittenCaption,
    &kStopQuestion,
    &kDropWithFolder,
    &kDropOutsideCodePage,
    &kArgumentsIgnored,
    &kArgumentsOutsideCodePage,
    &kNoMatch,
    &kSameOutput,
    &kOutputIsOtherSource,
    &kOutputBecameSource,
    &kNoneLeft,
    &kConvertOthers,
    &kReplaceSeveral,
    &kMoreLines,
    &kNotReplaced,
    &kSeveralNotice,
    &kSummary,
    &kUnlisted,
    &kStoppedBeforeStart,
    &kOutputsClash,
    &kWholeNamed,
    &kCheckingCaption,
    &kLookTitle,
    &kLookTitleSampled,
    &kUseRangeButton,
    &kAllButton,
    &kLookHint,
    &kLookSelection,
    &kLaneValues,
    &kLaneValuesAndZeros,
    &kLaneNoValue,
    &kLaneNoValueButZeros,
    &kNoChannels,
    &kNoRecords,
    &kBeyondRange,
    &kFieldsKeptDuringJob,
    &kLookSourceNotChosen,
    &kLookSourceMissing,
    &kLookCannotOpen,
    &kLookNotRecording,
    &kRangeOfEach,
    &kLookRefusal,
    &kLookSourceChanged,
    &kLookNoWholeRecord,
    &kLookFileCut,
    &kSensorTableUsed,
    &kNoSensorTable,
    &kSensorTableCount,
    &kNoSensorTableCount,
    &kMoreSensorTables,
    &kSensorTablesRefused,
    &kSensorCheckNotStarted,
    &kSensorListNotWritten,
    &kSensorReportNotWhole,
    &kSensorTableFault,
};

}  // namespace tessaro::texts
