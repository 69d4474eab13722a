#!/usr/bin/env python3
"""planted_number_reads.py <scripts/check-form-number-reads> <empty folder>

Plants conversions of a text to a number into a small tree, with a list of
readers of its own, and passes when the source check names each of them and
nothing else: every line marked `// <-` must be named, no other line of a
planted file may be; and the stale entry of the list must be named.
"""
import os
import re
import shutil
import subprocess
import sys

PLANTED = {
    # Every family, in a dialog's logic.
    "dialogs/exchangers/planted_logic.cpp": r"""
int a = std::stoi(text);                            // <-
long long b = std::stoll(text);                     // <-
unsigned long c = std::stoul(text);                 // <-
double d = std::stod(text);                         // <-
long long e = std::strtoll(t, nullptr, 10);         // <-
double f = strtod(t, nullptr);                      // <-
long long g = atoll(t);                             // <-
int h = atoi(t);                                    // <-
double i = std::atof(t);                            // <-
qlonglong j = m_edit->text().toLongLong();          // <-
uint k = text.toUInt();                             // <-
double l = QLocale().toDouble(text);                // <-
float m = text.toFloat();                           // <-
ushort n = text.toUShort();                         // <-
qulonglong o = text.toULongLong();                  // <-
double p = variant.value<double>();                 // <-
int q = qvariant_cast<int>(variant);                // <-
long r = boost::lexical_cast<long>(text);           // <-
std::from_chars(t, t + size, s);                    // <-
sscanf(t, "%lf", &u);                               // <-
fscanf(file, "%d", &v);                             // <-
double w = platform::parseDouble(t);                // <-
int x = platform::parseInt(t);                      // <-
auto y = platform::parseDoubleStrict(t);            // <-
auto z = platform::scanReal(t);                     // <-
auto all = std::vector<double>(std::istream_iterator<double>(in), {});  // <-
variable.SetValueFromText(m_form.Text(kTubesEdit)); // <-
""",
    # Stream extraction into a number, not into a text, nor a shift.
    "studies/planted_streams.cpp": r"""
double Read(const std::string& text) {
    std::istringstream in(text);
    double value = 0;
    in >> value;                                    // <-
    return value;
}
int Count(QTextStream& stream) { int n = 0; stream >> n; return n; }                    // <-
double Direct(const std::string& t) { double v = 0; std::istringstream(t) >> v; return v; } // <-
std::string Word(std::istream& words) { std::string word; words >> word >> std::ws; return word; }
unsigned High(unsigned bits) { return bits >> 8; }
""",
    # A stream however it is held: by reference or pointer, by an auto, through
    # an alias, returned by a function, a member declared in a header.
    "studies/planted_held_streams.cpp": r"""
#include "studies/planted_held_streams.h"
double ByReference(std::istream& input) { double v = 0; input >> v; return v; }     // <-
int ByPointer(std::istream* from) { int v = 0; *from >> v; return v; }              // <-
int HeldByAuto(std::istream& origin) { auto& held = origin; int v = 0; held >> v; return v; }  // <-
long HeldTwice(std::istream& start) { auto& a = start; const auto& b = a; long v = 0; b >> v; return v; } // <-
long ThroughAlias(const std::string& t) { Input line(t); long v = 0; line >> v; return v; }   // <-
short ThroughTypedef(const char* path) { File file(path); short v = 0; file >> v; return v; } // <-
unsigned Returned() { unsigned v = 0; Source() >> v; return v; }                    // <-
unsigned ReturnedByMember(Reader& r) { unsigned v = 0; r.Next() >> v; return v; }   // <-
float Reader::Member() { float v = 0; m_held >> v; return v; }                      // <-
unsigned Shift(unsigned bits, int count) { return bits >> count; }
unsigned Bits(unsigned bits, int count) { auto& copy = bits; return copy >> count; }
""",
    "studies/planted_held_streams.h": r"""
using Input = std::istringstream;
typedef std::ifstream File;
std::istream& Source();
class Reader {
    std::istream& Next();
    float Member();
    std::istringstream m_held;
};
""",
    # The readers that pass for no conversion by their names: platform's rule
    # of a typed number, the form's raw-text readers on a field's text, Qt's
    # less common number types and conversions.
    "dialogs/compressor/planted_names.cpp": r"""
double a = platform::readTypedValue(form.Text(k)).value.value_or(0);   // <-
bool b = platform::readsOutOfRange(m_form.Text(kMass));                // <-
forms::FieldNumber c = forms::FormWindow::ReadTextAsNumber(form.Text(k));      // <-
forms::FieldNumber d = forms::FormWindow::ReadTextAsNumber(                    // <-
    m_edit->text().toStdString());
forms::FieldNumber e = forms::ReadFieldText(text);                     // <-
forms::FieldNumber f = forms::ReadTypedText(text);                     // <-
forms::FieldNumber g = forms::FormWindow::ReadTextAsNumber(m_initialText);
uint h = variant.value<uint>();                                        // <-
qsizetype i = qvariant_cast<qsizetype>(variant);                       // <-
qint64 j = json.toInteger();                                           // <-
int k = text.at(0).digitValue();                                       // <-
""",
    # Where a conversion hides by the file's name or folder: an .inc file, a
    # production source named like a test, bench/ and fuzz/ below the top.
    "studies/planted_numbers.inc": "int Count(const std::string& t) { return std::stoi(t); } // <-\n",
    "studies/test_numbers.cpp": "double Read(const std::string& t) { return std::stod(t); } // <-\n",
    "studies/bench/planted_bench.cpp": "double Read(const char* t) { return std::atof(t); } // <-\n",
    "studies/fuzz/planted_fuzz.cpp": "int Read(const char* t) { return std::atoi(t); } // <-\n",
    # A call split over lines is judged where the name stands.
    "results/planted_split.cpp": r"""
double Width() {
    return platform::parseDouble                    // <-
        (m_form.Text(kWidth));
}
int Tubes() {
    return QString::fromStdString(m_form.Text(kTubes))
        .toInt                                      // <-
        ();
}
""",
    # Every source extension.
    "components/planted_geometry.cc": "double Width(const char* t) { return std::atof(t); } // <-\n",
    "cycle/planted_cycle.inl": "inline int Count(const std::string& t) { return std::stoi(t); } // <-\n",
    "fluids/planted_fluid.hpp": "inline double Mass(const QString& t) { return t.toDouble(); } // <-\n",
    "studies/planted_study.cxx": "double Load(const char* t) { return strtod(t, nullptr); } // <-\n",
    "appcore/planted_core.ipp": "long Rows(const char* t) { return std::strtol(t, nullptr, 10); } // <-\n",
    "app/planted_app.h": "inline float Scale(const std::string& t) { return std::stof(t); } // <-\n",
    # Helpers below and beside the logic that convert a form's text.
    "forms/planted_helper.cpp": "double FieldNumber(const FormWindow& form, int id) { return std::stod(form.Text(id)); } // <-\n",
    "framework/planted_helper.cpp": "double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); } // <-\n",
    "desktop/ui/planted_helper.cpp": "double EditNumber(const QLineEdit* edit) { return edit->text().toDouble(); } // <-\n",
    "desktop/controls/planted_control.cpp": "int Digits(const QLineEdit* edit) { return edit->text().toInt(); } // <-\n",
    "dialogs/compressor/ui/planted_dialog.cpp": "int Degree(const QString& text) { return text.toShort(); } // <-\n",
    "platform/planted_numbers.cpp": "double Read(std::string_view t) { double v; std::from_chars(t.data(), t.data() + t.size(), v); return v; } // <-\n",
    # Conversions that leave no symbol: a digit loop, a table of the digits, a
    # variant converted, a locale's money reader, a conversion looked up by
    # name; and a text-to-value helper in any letter case.
    "studies/planted_no_symbol.cpp": r"""
int Digits(const std::string& t) { int v = 0; for (char c : t) v = v * 10 + (c - '0'); return v; }  // <-
int Wide(const QString& t) { return t.at(0).unicode() - 0x30; }                    // <-
int Unicode(const QString& t) { return t.at(0).unicode() - u'0'; }                 // <-
int Offset(const QString& t, char16_t zero) { return t.at(0).unicode() - zero; }   // <-
int Latin(QChar c) { return c.toLatin1() - QLatin1Char('0').toLatin1(); }         // <-
int Hex(char c) { return c - 0x30; }                                               // <-
int Zero(char c) { return c - QChar('0').toLatin1(); }                            // <-
int Table(char c) { return int(std::string_view("0123456789").find(c)); }          // <-
bool Variant(QVariant& v) { return v.convert(QMetaType::fromType<double>()); }     // <-
bool Meta(const QVariant& v, double* out) { return QMetaType::convert(v.metaType(), v.constData(), QMetaType::fromType<double>(), out); } // <-
long double Money(std::istream& in) { return std::use_facet<std::money_get<char>>(in.getloc()).get({}, {}, false, in, s, v); } // <-
auto looked = reinterpret_cast<double (*)(const char*, char**)>(dlsym(RTLD_DEFAULT, "strtod")); // <-
double a = valuefromtext(m_form.Text(kWidth));                                     // <-
double b = VALUE_FROM_TEXT(m_form.Text(kWidth));                                   // <-
double c = TextToValue(m_form.Text(kWidth));                                       // <-
int Decimal(char c) { return c - 48; }                                             // <-
int Masked(char c) { return c & 0x0F; }                                            // <-
int Flipped(char c) { return c ^ 0x30; }                                           // <-
int Octal(const char* p) { return *p - 060; }                                      // <-
int Element(const std::string& t) { return t[0] & 15; }                            // <-
int Assigned(char c) { c -= '0'; return c; }                                       // <-
int Wide(wchar_t c) { return c ^ L'0'; }                                           // <-
int Sum(int count, int step) { return count - step - 48 + '0'; }
int Low(int bits, char c) { return (bits & 0x0F) - 48 + (c & 0x7F) + (c - 47); }
""",
    # A file that names the ten digit characters: a table of them.
    "studies/planted_switch.cpp": r"""
int Digit(char c) {
    switch (c) {
        case '0': return 0; case '1': return 1; case '2': return 2; case '3': return 3; case '4': return 4;
        case '5': return 5; case '6': return 6; case '7': return 7; case '8': return 8;
        case '9': return 9;                                                        // <-
    }
    return -1;
}
""",
    # The form's readers that logic calls take the form and an id: a text
    # handed to one (a field's, a literal, one a variable of a text type
    # holds) fails, as does naming one without a call; another class's
    # function of the same name is none of them.
    "results/planted_scales.cpp": r"""
forms::FieldNumber Scale(ScaleEdit edit) { return m_scaleTexts.ReadNumber(index(edit)); }
forms::FieldNumber Kept() { return forms::FormWindow::ReadTextAsNumber(m_kept); }
forms::FieldNumber Typed() {
    const std::string text = m_form.Text(kScaleEdit);
    return forms::FormWindow::ReadTextAsNumber(text);                              // <-
}
auto reader = &forms::FormWindow::ReadTextAsNumber;                                // <-
std::vector<double> Grid() { return m_cells.ShownValues(m_form, kGrid, 1); }
std::vector<double> Other() { return m_other.ShownValues(m_form.GridRowTexts(kGrid, 1, 1)); } // <-
std::vector<double> Held() {
    const std::vector<std::string> texts = m_form.GridRowTexts(kGrid, 1, 1);
    return m_coefficientCells.ShownValues(texts);                                  // <-
}
std::vector<double> Quoted() { return m_cells.ShownValues("1.5"); }               // <-
std::vector<double> Stored() { return m_cells.StoredEach(m_form, kGrid, 1, [](int d, double v) { return v * d; }); }
forms::FieldNumber Dialog::ShownValues(int row) const { return {}; }
Log Failed() { const std::string name = "execution.log"; return framework::ReadExecutionLog(name); }
""",
    # A listed file of the form reads a text whole, never its leading part.
    "forms/coefficient_cells.cpp": r"""
double Shown(const FormWindow& form, int grid) { return ReadTypedText(form.GridText(grid, 1, 1)).OrZeroForPreview(); }
bool Whole(const std::string& t) { return platform::parseDoubleStrict(t).has_value(); }
double Leading(const FormWindow& form, int id) { return std::strtod(form.Text(id).c_str(), nullptr); }  // <-
double Streamed(const FormWindow& form, int id) { std::istringstream in(form.Text(id)); double v; in >> v; return v; } // <-
double Prefix(const FormWindow& form, int id) { return platform::parseDouble(form.Text(id)); }  // <-
""",
    # Listed readers of files that name a form: a field's text can reach
    # their conversions through any variable.
    "framework/theoretical_results_reader.cpp": r"""
double a = platform::parseDouble(line);
std::string scale = m_form.Text(kScale);           // <-
double b = platform::parseDouble(scale);
""",
    "framework/settings_files.cpp": r"""
int Count(const forms::FormWindow& window, int id) { return platform::parseInt(window.Text(id)); } // <-
""",
    "framework/limits_file_reader.cpp": r"""
#include "forms/form_window.h"                      // <-
#include "fluids/refrigerant_info_form.h"           // <-
double Limit(const std::string& line) { return platform::parseDouble(line); }
double Field(const QLineEdit& edit) { return platform::parseDouble(toCp1252(edit.text())); } // <-
""",
    # The form's own readers name forms and convert.
    "forms/variable_text.cpp": "TypedNumber ReadTypedNumber(const FormWindow& form) { return platform::parseDoubleStrict(form.Text(1)); }\n",
    # Not production: tests, their helpers, fuzz targets, benchmarks.
    "dialogs/exchangers/planted_logic_test.cpp": "int n = std::stoi(text);\n",
    "fluidcore/csv_test_support.h": "double v = std::stod(text);\n",
    "fluidcore/test_support.h": "double v = std::stod(text);\n",
    "dialogs/exchangers/testing/planted_fake.cpp": "int n = std::atoi(text);\n",
    "auxiliary/kestrel/testdata/planted_reader.h": "int n = std::stoi(text);\n",
    "fuzz/planted_fuzz.cpp": "int n = std::stoi(text);\n",
    "bench/planted_bench.cpp": "double v = std::stod(text);\n",
    # What only looks like a conversion.
    "studies/planted_clean.cpp": r"""
// std::stod(text) would read "3E1" as 3: the form reads the whole number.
/* atoi(t),
   toDouble() */
const char* kHelp = "toDouble() and atoi( are named here";
const char* kRaw = R"x(say "atoi(t)" )x";
char quote = '"'; const char* kWord = "atoi(";
bool Within(int value, int limit) { return value < int(limit) && value > 0; }
std::vector<std::vector<int>> nested;
int Stock(int stoi_count, int parsed) { return stoi_count + parsed + 1'000; }
std::string label = variant.value<QString>();
""",
    # The form's inner readers, named outside and inside their homes.
    "studies/planted_inner.cpp": r"""
forms::EditNumber n = forms::ReadEditNumber(variable, binding, text, shown); // <-
int code = forms::TestVariableText(variable, binding, text, units);         // <-
""",
    "forms/planted_door.cpp": "EditNumber FormWindow::Read(int id) const { return ReadEditNumber(v, b, Text(id), Shown(id)); }\n",
    "desktop/controls/planted_editor.cpp": "int Test() { return forms::TestVariableText(v, b, text(), units); }\n",
    "dialogs/common/ui/planted_edit.cpp": "double Read(const QLineEdit* e) { return *controls::ReadNumberAsTyped(e->text()).value; } // <-\n",
}
# A listed reader that reads no number is listed by mistake; so is a call
# entry's call that its file does not make.
STALE = "framework/planted_idle_reader.cpp"
PLANTED[STALE] = "bool Same(int a, int b) { return a == b; }\n"
LIST = """
mixed forms/variable_text.cpp: the form's own rule
mixed framework/theoretical_results_reader.cpp: the planted results file
mixed framework/settings_files.cpp: the planted settings
mixed framework/limits_file_reader.cpp: the planted limits
mixed forms/coefficient_cells.cpp: the planted grid's cells
mixed {0}: a planted reader that reads nothing
call results/planted_scales.cpp forms::FormWindow::ReadTextAsNumber: the planted scale texts the logic keeps
call results/planted_scales.cpp forms::CoefficientCells::ShownValues: the planted grid's cells
call results/planted_scales.cpp forms::CoefficientCells::StoredEach: the planted grid's cells
call results/planted_scales.cpp framework::ReadExecutionLog: a reader of files, which takes a text
""".format(STALE)
REPORTED = re.compile(r"^([^:\s]+):(\d+):", re.M)


def marked(markers):
    """path:line of each planted line that carries one of the markers."""
    lines = set()
    for path, text in PLANTED.items():
        for number, line in enumerate(text.split("\n"), start=1):
            comment = line.rpartition("//")[2].strip()
            if comment in markers:
                lines.add(f"{path}:{number}")
    return lines


def run(script, work, options, markers):
    """Failures of one run of the check, as texts."""
    result = subprocess.run([script, "--list", os.path.join(work, "number-readers.txt"), *options, work],
                            capture_output=True, text=True)
    output = result.stdout + result.stderr
    named = {f"{m.group(1)}:{m.group(2)}" for m in REPORTED.finditer(output) if m.group(1) in PLANTED}
    expected = marked(markers)
    failures = [f"not named: {line}" for line in sorted(expected - named)]
    failures += [f"named, though it reads no form's text as a number: {line}" for line in sorted(named - expected)]
    if result.returncode == 0:
        failures.append("the check passed")
    if f"{STALE}: listed as a reader but reads no number" not in output:
        failures.append(f"not named as a stale entry: {STALE}")
    if failures:
        failures.append(f"with {' '.join(options) or 'no options'}, the check said:\n{output}")
    return failures


def main(script, work):
    shutil.rmtree(work, ignore_errors=True)
    for path, text in PLANTED.items():
        os.makedirs(os.path.join(work, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(work, path), "w") as f:
            f.write(text.lstrip("\n"))
    with open(os.path.join(work, "number-readers.txt"), "w") as f:
        f.write(LIST)
    # The texts start at their second line; the files at their first.
    for path in PLANTED:
        PLANTED[path] = PLANTED[path].lstrip("\n")
    failures = run(script, work, [], {"<-"})
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
