#!/usr/bin/env python3
"""planted_number_symbols.py <scripts/check-number-symbols> <empty folder> <compile_commands.json>
                             <logic library> <source root> <the check's folder and kit arguments...>

Compiles conversions of a text to a number, planted into the sources of a
small logic library and of a small kit (a helper and a file of readers in
framework/), with the project's compiler and flags (those the compile
database gives a source of the logic library named, one that reaches Qt),
each as one unity file, the way the build compiles a library; and runs the
check on them, beside the real kit, with the real list's files and the
planted calls. Passes when the check names each planted conversion and
nothing else: every line marked `// <-` must be named once, no other line
of a planted file may be, and the stale entry of the planted list of calls
must be named.
"""
import collections
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

PLANTED = {
    # The C and C++ libraries' readers, each in a function of its own.
    "dialogs/exchangers/planted_library.cpp": r"""
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

namespace planted_library {
int A(const std::string& text) { return std::stoi(text); }                          // <-
long long B(const std::string& text) { return std::stoll(text); }                   // <-
unsigned long C(const std::string& text) { return std::stoul(text); }               // <-
double D(const std::string& text) { return std::stod(text); }                       // <-
float E(const std::string& text) { return std::stof(text); }                        // <-
long double F(const std::string& text) { return std::stold(text); }                 // <-
long long G(const char* t) { return std::strtoll(t, nullptr, 10); }                 // <-
double H(const char* t) { return strtod(t, nullptr); }                              // <-
float I(const char* t) { return std::strtof(t, nullptr); }                          // <-
double J(const wchar_t* t) { return std::wcstod(t, nullptr); }                      // <-
long long K(const char* t) { return atoll(t); }                                     // <-
int L(const char* t) { return atoi(t); }                                            // <-
double M(const char* t) { return std::atof(t); }                                    // <-
double N(const char* t) { double v = 0; std::sscanf(t, "%lf", &v); return v; }      // <-
int O(std::FILE* file) { int v = 0; std::fscanf(file, "%d", &v); return v; }        // <-
int P(std::string_view t) { int v = 0; std::from_chars(t.data(), t.data() + t.size(), v); return v; }    // <-
double Q(std::string_view t) { double v = 0; std::from_chars(t.data(), t.data() + t.size(), v); return v; } // <-
double (*R())(const char*, char**) { return &std::strtod; }                         // <-
double S(const std::string& t) { auto read = [](const std::string& s) { return std::stod(s); }; return read(t); } // <-
}  // namespace planted_library
""",
    # Qt's conversions of texts, variants, JSON values and characters.
    "dialogs/compressor/ui/planted_qt.cpp": r"""
#include <QByteArray>
#include <QChar>
#include <QJsonValue>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVariant>

namespace planted_qt {
qlonglong A(const QString& t) { return t.toLongLong(); }                            // <-
uint B(const QString& t) { return t.toUInt(); }                                     // <-
int C(const QString& t) { return t.toInt(); }                                       // <-
float D(const QString& t) { return t.toFloat(); }                                   // <-
ushort E(const QString& t) { return t.toUShort(); }                                 // <-
qulonglong F(const QString& t) { return t.toULongLong(); }                          // <-
short G(const QString& t) { return t.toShort(); }                                   // <-
double H(const QString& t) { return t.toDouble(); }                                 // <-
int I(QStringView t) { return t.toInt(); }                                          // <-
double J(QStringView t) { return t.toDouble(); }                                    // <-
int K(const QByteArray& t) { return t.toInt(); }                                    // <-
double L(const QByteArray& t) { return t.toDouble(); }                              // <-
double M(const QString& t) { return QLocale().toDouble(t); }                        // <-
int N(const QString& t) { return QLocale::c().toInt(t); }                           // <-
double O(const QVariant& v) { return v.value<double>(); }                           // <-
uint P(const QVariant& v) { return v.value<uint>(); }                               // <-
int Q(const QVariant& v) { return qvariant_cast<int>(v); }                          // <-
qsizetype R(const QVariant& v) { return qvariant_cast<qsizetype>(v); }              // <-
int S(const QVariant& v) { return v.toInt(); }                                      // <-
double T(const QString& t) { return QVariant(t).toDouble(); }                       // <-
qint64 U(const QJsonValue& v) { return v.toInteger(); }                             // <-
int V(const QJsonValue& v) { return v.toInt(); }                                    // <-
int W(QChar c) { return c.digitValue(); }                                           // <-
bool X(QVariant& v) { return v.convert(QMetaType::fromType<double>()); }            // <-
}  // namespace planted_qt
""",
    # A stream's text read as a number, however the stream is held.
    "studies/planted_streams.cpp": r"""
#include <istream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <QTextStream>

namespace planted_streams {
using Input = std::istringstream;
std::istream& Source();
double ByReference(std::istream& in) { double v = 0; in >> v; return v; }           // <-
int HeldByAuto(std::istream& source) { auto& in = source; int v = 0; in >> v; return v; } // <-
long ThroughAlias(const std::string& t) { Input in(t); long v = 0; in >> v; return v; }   // <-
unsigned Returned() { unsigned v = 0; Source() >> v; return v; }                    // <-
float Temporary(const std::string& t) { float v = 0; std::istringstream(t) >> v; return v; } // <-
short Hexadecimal(std::istream& in) { short v = 0; in >> std::hex >> v; return v; } // <-
std::vector<double> All(std::istream& in) { return {std::istream_iterator<double>(in), {}}; } // <-
int Qt(QTextStream& stream) { int n = 0; stream >> n; return n; }                   // <-
long Facet(std::istream& in) {
    long v = 0;
    std::ios_base::iostate state{};
    std::use_facet<std::num_get<char>>(in.getloc()).get(std::istreambuf_iterator<char>(in), {}, in, state, v); // <-
    return v;
}
long double Money(std::istream& in) {
    long double v = 0;
    std::ios_base::iostate state{};
    std::use_facet<std::money_get<char>>(in.getloc()).get(std::istreambuf_iterator<char>(in), {}, false, in, state, v); // <-
    return v;
}
}  // namespace planted_streams
""",
    # platform's readers and the form's raw-text readers, on a form's text.
    "results/planted_forms.cpp": r"""
#include <optional>
#include <string>

#include "forms/field_number.h"
#include "forms/form_window.h"
#include "forms/kept_texts.h"
#include "forms/typed_numbers.h"
#include "forms/variable_text.h"
#include "platform/c_numbers.h"

namespace planted_forms {
double A(const forms::FormWindow& form, int id) { return platform::readTypedValue(form.Text(id)).value.value_or(0); } // <-
forms::FieldNumber B(forms::KeptTexts& kept, const forms::FormWindow& form, int id) {
    kept.SetText(0, form.Text(id));
    return kept.ReadNumber(0);                                                    // <-
}
forms::FieldNumber C(const forms::FormWindow& form, int id) { return forms::ReadFieldText(form.Text(id)); } // <-
forms::FieldNumber D(const forms::FormWindow& form, int id) { return forms::ReadTypedText(form.Text(id)); } // <-
forms::TypedNumber E(const forms::FormWindow& form, int id) { return forms::ReadTypedNumber(form.Text(id)); } // <-
forms::FieldNumber F(const framework::CVariable& v, const std::string& t, const framework::CUnitSystems& u) {
    return forms::ReadEditNumber(v, forms::Binding::Real, t, {}, u);              // <-
}
int G(const framework::CVariable& v, const std::string& t, const framework::CUnitSystems& u, std::string& m) {
    return forms::TestVariableText(v, forms::Binding::Real, t, u, false, m);      // <-
}
double H(const std::string& t) { return platform::parseDouble(t); }                 // <-
int I(const std::string& t) { return platform::parseInt(t); }                       // <-
std::optional<double> J(const std::string& t) { return platform::parseDoubleStrict(t); } // <-
double K(const std::string& t) { return platform::scanReal(t).value; }              // <-
long long L(const std::string& t) { return platform::scanInteger(t).value; }        // <-
bool M(const std::string& t) { return platform::readsOutOfRange(t); }               // <-
}  // namespace planted_forms
""",
    # Where the source check reads no spelling: a .inc file, a production
    # file named like a test, a nested bench/ folder; and a header's inline
    # function and template, named at their own lines.
    "studies/planted_numbers.inc": r"""
int IncludedCount(const std::string& t) { return std::stoi(t); }                    // <-
""",
    "studies/planted_study.h": r"""
#pragma once
#include <sstream>
#include <string>
inline float Scale(const std::string& t) { return std::stof(t); }                   // <-
template <typename T>
T FromText(const std::string& t) {
    T value{};
    std::istringstream(t) >> value;                                                 // <-
    return value;
}
""",
    "studies/planted_study.cpp": r"""
#include "studies/planted_study.h"

namespace planted_study {
#include "studies/planted_numbers.inc"
float Scaled(const std::string& t) { return Scale(t) * 2; }
int Count(const std::string& t) { return FromText<int>(t); }
}  // namespace planted_study
""",
    "studies/test_numbers.cpp": r"""
#include <string>
namespace planted_test_named {
double Read(const std::string& t) { return std::stod(t); }                          // <-
}
""",
    "studies/bench/planted_bench.cpp": r"""
#include <cstdlib>
namespace planted_bench {
double Read(const char* t) { return std::atof(t); }                                 // <-
}
""",
    # A reader's function, called with a form's text; a call the list allows.
    "results/planted_results_window.cpp": r"""
#include <string>

#include "forms/form_window.h"
#include "framework/planted_results_reader.h"

namespace planted_results_window {
int Cases(const std::string& header) { return framework::planted::CaseCount(header); }
double Value(const forms::FormWindow& form, int id) { return framework::planted::CaseValue(form.Text(id)); } // <-
}  // namespace planted_results_window
""",
    # The kit's readers and doors, given a field's text: a function of the
    # controls, a grid's cells, a reader of files, a temporary number edit.
    "dialogs/common/planted_kit_calls.cpp": r"""
#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

#include "auxiliary/shared/free_format_reader.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/numeric_filter.h"
#include "forms/form_window.h"
#include "forms/shown_cases.h"
#include "framework/unit_systems.h"

namespace planted_kit_calls {
double A(const QLineEdit* edit) { return controls::ReadNumberAsTyped(edit->text()).value.value_or(0); } // <-
std::vector<double> B(const forms::FormWindow& form, int id, const framework::CUnitSystems& units) {
    return forms::ShownCases().ShownValues(form, id, 1, 0, units);                                   // <-
}
double C(const forms::FormWindow& form, int id) {
    auxiliary::FreeFormatReader reader("field", form.Text(id));                                      // <-
    double value = 0;
    reader.ReadReal(value, "value");                                                                 // <-
    return value;
}
double D(const forms::FormWindow& form, int id) {
    controls::CNumericEdit edit;
    edit.setText(QString::fromStdString(form.Text(id)));
    return edit.Number().value_or(0);                                                                // <-
}
}  // namespace planted_kit_calls
""",
    # A file of readers reached where no strong global function is called: an
    # explicitly instantiated template (a weak symbol), an object made by a
    # factory and read through a virtual call, a table of functions of the
    # file, a pointer to a reader held in the logic's own data.
    "dialogs/common/planted_reader_calls.cpp": r"""
#include <string>

#include "forms/form_window.h"
#include "forms/planted_cells.h"
#include "forms/planted_door.h"
#include "forms/planted_refusal.h"
#include "framework/planted_results_reader.h"

namespace framework::planted_kit {
double Wrapped(const forms::FormWindow& form, int id);
}  // namespace framework::planted_kit

namespace planted_reader_calls {
double A(const forms::FormWindow& form, int id) { return framework::planted::ReadAs<double>(form.Text(id)); } // <-
double B(const forms::FormWindow& form, int id) { return framework::planted::MakeReader()->Read(form.Text(id)); } // <-
double C(const forms::FormWindow& form, int id) { return framework::planted::kReaders[0](form.Text(id)); } // <-
double (*held)(const std::string&) = &framework::planted::CaseValue;
double D(const forms::FormWindow& form, int id) { return held(form.Text(id)); }                     // <-
// The local readers of a reader file: a lambda, a class of no name, a std::function.
double E(const forms::FormWindow& form, int id) { return framework::planted::kLambdaReader(form.Text(id)); } // <-
double F(const forms::FormWindow& form, int id) { return framework::planted::kFixedReader.Read(form.Text(id)); } // <-
double G(const forms::FormWindow& form, int id) { return framework::planted::kFunctionReader(form.Text(id)); } // <-
// A kit function that calls a reader of the form, and an inline one made here.
double H(const forms::FormWindow& form, int id) { return framework::planted_kit::Wrapped(form, id); } // <-
double I(const forms::FormWindow& form, int id) { return PlantedShown(form, id); }                  // <-
// A reader of the form that the list allows here, given a text it holds.
double J(const forms::FormWindow& form, int id) {
    const std::string texts = form.Text(id);
    return forms::PlantedCells().ShownValue(texts);                                                  // <-
}
// A reader of the form that gives a text (its name has an ABI tag), not allowed here.
std::string K(const forms::FormWindow& form, int id) { return forms::PlantedRefusal().Of(form, id); } // <-
}  // namespace planted_reader_calls
""",
    # The kept texts' reader where the list allows it.
    "studies/planted_series.cpp": r"""
#include "forms/kept_texts.h"

namespace planted_series {
forms::FieldNumber Initial(const forms::KeptTexts& kept) { return kept.ReadNumber(0); }
}  // namespace planted_series
""",
    # A reader of a folder below the kit, inlined into logic: that folder's
    # own; a listed header's reader, made in logic, called as the list allows.
    "components/planted_cells.h": r"""
#pragma once
#include <string>
inline double PlantedComponentValue(const std::string& t) { return std::stod(t); }
""",
    "forms/planted_cells.h": r"""
#pragma once
#include <string>
inline double PlantedCellValue(const std::string& t) { return std::stod(t); }
namespace forms {
struct PlantedCells {
    double ShownValue(const std::string& t) const { return std::stod(t); }
};
}  // namespace forms
""",
    "forms/planted_refusal.h": r"""
#pragma once
#include <string>
namespace forms {
class FormWindow;
struct PlantedRefusal {
    std::string Of(const FormWindow& form, int id) const;
};
}  // namespace forms
""",
    "forms/planted_door.h": r"""
#pragma once
#include "forms/form_window.h"
inline double PlantedShown(const forms::FormWindow& form, int id) {
    return forms::ReadTypedText(form.Text(id)).OrZeroForPreview();
}
""",
    # What only looks like a conversion.
    "studies/planted_clean.cpp": r"""
#include <charconv>
#include <istream>
#include <string>

#include <QDataStream>
#include <QString>
#include <QVariant>

#include "components/planted_cells.h"
#include "desktop/controls/numeric_edit.h"
#include "forms/form_window.h"
#include "forms/planted_cells.h"
#include "forms/planted_refusal.h"
#include "platform/c_numbers.h"

namespace planted_clean {
double Component(const std::string& t) { return PlantedComponentValue(t); }
double Cell(const std::string& t) { return PlantedCellValue(t); }
controls::CNumericEdit* Edit(QWidget* parent) { return new controls::CNumericEdit(parent); }
forms::FieldNumber Door(const forms::FormWindow& form, int id) { return form.ReadNumber(id); }
std::string Refusal(const forms::FormWindow& form, int id) { return forms::PlantedRefusal().Of(form, id); }
std::string Word(std::istream& words) { std::string word; words >> word >> std::ws; return word; }
char First(std::istream& in) { char c = 0; in >> c; return c; }
unsigned High(unsigned bits) { return bits >> 8; }
QString Shown(double v) { return QString::number(v); }
QString Label(const QVariant& v) { return v.value<QString>(); }
int Flags() { return (Qt::AlignLeft | Qt::AlignTop).toInt(); }
int Binary(QDataStream& stream) { int v = 0; stream >> v; return v; }
std::string Written(double v) { return std::to_string(v) + platform::formatFixed(v, 2); }
int Digits(char* out, int v) { return int(std::to_chars(out, out + 16, v).ptr - out); }
}  // namespace planted_clean
""",
}
# The kit, compiled as one unity file: a helper outside the list that takes
# a text and reads a number, and a file of readers (on the planted list).
PLANTED_KIT = {
    "framework/planted_kit.cpp": r"""
#include <string>
#include <vector>

#include "forms/field_number.h"
#include "forms/form_window.h"
#include "platform/c_numbers.h"

namespace framework::planted_kit {
double Wrapped(const forms::FormWindow& form, int id) { return forms::ReadTypedText(form.Text(id)).OrZeroForPreview(); }
forms::FieldNumber Field(const std::string& text) { return forms::ReadTypedText(text); }   // <-
double Helper(const std::string& text) {                                                     // <-
    return platform::parseDouble(text);                                                      // <-
}
int Count(const std::vector<std::string>& words) { return int(words.size()); }
}  // namespace framework::planted_kit
""",
    # A reader of the form on the list that gives a text: its name carries an
    # ABI tag, which a call entry does not give.
    "forms/planted_refusal.cpp": r"""
#include <string>

#include "forms/field_number.h"
#include "forms/form_window.h"
#include "forms/planted_refusal.h"

namespace forms {
std::string PlantedRefusal::Of(const FormWindow& form, int id) const { return ReadTypedText(form.Text(id)).Refusal(); }
}  // namespace forms
""",
    "framework/planted_results_reader.h": r"""
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace framework::planted {
int CaseCount(const std::string& line);
double CaseValue(const std::string& text);
template <typename T>
T ReadAs(const std::string& text);
extern template double ReadAs<double>(const std::string& text);
class TextReader {
public:
    virtual ~TextReader();
    virtual double Read(const std::string& text) const;
};
std::unique_ptr<TextReader> MakeReader();
extern double (*const kReaders[1])(const std::string&);
extern double (*const kLambdaReader)(const std::string&);
extern const TextReader& kFixedReader;
extern const std::function<double(const std::string&)> kFunctionReader;
}  // namespace framework::planted
""",
    "framework/planted_results_reader.cpp": r"""
#include "framework/planted_results_reader.h"

#include <sstream>

#include "platform/c_numbers.h"

namespace framework::planted {
int CaseCount(const std::string& line) { return platform::parseInt(line); }
double CaseValue(const std::string& text) { return std::stod(text); }
template <typename T>
T ReadAs(const std::string& text) {
    T value{};
    std::istringstream(text) >> value;
    return value;
}
template double ReadAs<double>(const std::string& text);
TextReader::~TextReader() = default;
double TextReader::Read(const std::string& text) const { return platform::parseDouble(text); }
std::unique_ptr<TextReader> MakeReader() { return std::make_unique<TextReader>(); }
double (*const kReaders[1])(const std::string&) = {&CaseValue};
double (*const kLambdaReader)(const std::string&) = [](const std::string& text) { return std::stod(text); };
namespace {
class FixedReader : public TextReader {
public:
    double Read(const std::string& text) const override { return 2 * platform::parseDouble(text); }
};
const FixedReader kFixed{};
}  // namespace
const TextReader& kFixedReader = kFixed;
const std::function<double(const std::string&)> kFunctionReader = [](const std::string& t) { return std::stod(t); };
}  // namespace framework::planted
""",
}
# The planted list: the real list's files and the planted readers; the calls
# of the planted logic, two in use and one stale.
STALE = ("studies/planted_gone.cpp", "framework::planted::CaseCount")
LIST = """
reader framework/planted_results_reader.h: the planted results file
reader framework/planted_results_reader.cpp: the planted results file
mixed forms/planted_cells.h: the planted cells
mixed forms/planted_refusal.cpp: the planted refusal
call results/planted_results_window.cpp framework::planted::CaseCount: the planted results file's header
call studies/planted_series.cpp forms::KeptTexts::ReadNumber: a text the planted series keeps itself
call studies/planted_clean.cpp PlantedCellValue: the planted cells, as the list allows
call studies/planted_clean.cpp forms::PlantedRefusal::Of: the planted refusal, as the list allows
call dialogs/common/planted_reader_calls.cpp forms::PlantedCells::ShownValue: the planted cells, by a text
call {0} {1}: a call no longer made
""".format(*STALE)
REPORTED = re.compile(r"^([^:\s]+):(\d+): ", re.M)


def marked():
    """path:line of each planted line marked `// <-`."""
    lines = set()
    for path, text in [*PLANTED.items(), *PLANTED_KIT.items()]:
        for number, line in enumerate(text.split("\n"), start=1):
            if line.rpartition("//")[2].strip() == "<-":
                lines.add(f"{path}:{number}")
    return lines


def unity_file(work, name, sources):
    """A unity file of the sources among `sources`, as the build writes one."""
    unity = os.path.join(work, name)
    with open(unity, "w") as f:
        for path in sorted(sources):
            if path.endswith((".cpp", ".cc", ".cxx")):
                f.write(f'#include "{os.path.join(work, path)}"\n')
    return unity


def compile_command(database, like):
    """The compiler and flags of the library's sources, without a source
    and output."""
    with open(database) as f:
        entries = json.load(f)
    for entry in entries:
        words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        output = words[words.index("-o") + 1] if "-o" in words else ""
        if f"/{like}.dir/" in "/" + output and "_autogen" not in entry["file"]:
            flags = []
            skip = False
            for word in words:
                if skip:
                    skip = False
                elif word in ("-o", "-c"):
                    skip = True
                elif word != entry["file"]:
                    flags.append(word)
            return flags, entry["directory"]
    sys.exit(f"{database}: no source of {like}: build the tests first")


def main(script, work, database, like, root, arguments):
    shutil.rmtree(work, ignore_errors=True)
    for path, text in [*PLANTED.items(), *PLANTED_KIT.items()]:
        os.makedirs(os.path.join(work, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(work, path), "w") as f:
            f.write(text.lstrip("\n"))
    # The texts start at their second line; the files at their first.
    for planted in (PLANTED, PLANTED_KIT):
        for path in planted:
            planted[path] = planted[path].lstrip("\n")
    real = [line for line in open(os.path.join(root, "scripts/number-readers.txt")).read().split("\n")
            if line.startswith(("reader ", "mixed "))]
    with open(os.path.join(work, "number-readers.txt"), "w") as f:
        f.write("\n".join(real) + LIST)

    flags, directory = compile_command(database, like)
    flags = flags[:1] + [f"-I{work}"] + flags[1:]
    logic = os.path.join(work, "planted_logic.o")
    kit = os.path.join(work, "planted_kit.o")
    compiles = [subprocess.Popen([*flags, "-o", output, "-c", source], cwd=directory, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True)
                for output, source in ((logic, unity_file(work, "unity_logic_cxx.cxx", PLANTED)),
                                       (kit, unity_file(work, "unity_kit_cxx.cxx", PLANTED_KIT)))]
    for compile_ in compiles:
        output = compile_.communicate()[0]
        if compile_.returncode != 0:
            print(output)
            print("the planted sources do not compile")
            return 1

    result = subprocess.run([script, "--tree", work, "--tree", root, *arguments,
                             "--list", os.path.join(work, "number-readers.txt"),
                             "--logic", "calyx_planted", logic, "--kit", "calyx_planted_kit", kit],
                            capture_output=True, text=True)
    output = result.stdout + result.stderr
    counted = collections.Counter(f"{m.group(1)}:{m.group(2)}" for m in REPORTED.finditer(output))
    named = set(counted)
    expected = marked()
    failures = [f"not named: {line}" for line in sorted(expected - named)]
    failures += [f"named, though it reads no text as a number: {line}" for line in sorted(named - expected)]
    # One conversion, one message: not another for what it calls in turn.
    failures += [f"named {count} times: {line}" for line, count in sorted(counted.items()) if count > 1]
    stale = f"{STALE[0]}: {STALE[1]}: allowed but not called there"
    if stale not in output:
        failures.append(f"not named as a stale entry: {STALE[0]}: {STALE[1]}")
    others = [line for line in output.splitlines() if line and not REPORTED.match(line) and stale not in line]
    failures += [f"said, though no planted line: {line}" for line in others]
    if result.returncode == 0:
        failures.append("the check passed")
    if failures:
        failures.append(f"the check said:\n{output}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:6], sys.argv[6:]))
