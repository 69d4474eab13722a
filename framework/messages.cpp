#include "framework/messages.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "framework/context.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/atomic_file.h"
#include "platform/c_numbers.h"
#include "platform/cp1252.h"
#include "platform/working_files_lock.h"

namespace framework {
namespace {

struct CodeText {
    int code;
    const char* text;
};

// Texts are Windows-1252 bytes, kept byte for byte as the program has always
// shown them.
constexpr CodeText kErrors[] = {
    {1001, "Couldn't generate temporary output file.\nMaybe you don't have enough space in your hard disk."},
    {1002, "Error opening temporary file."},
    {1003, "Error opening preferences file."},
    {1004, "The preferences file is corrupted. Please, contact "},
    {1005, "Error Saving File."},
    {1006, "Error Opening File. Maybe the selected file is not in a valid format."},
    {1007, "Error while opening results file."},
    {1008, "Error Opening DLL."},
    {1010,
     "An error has occurred while loading the results saved with the file. The program will discard those results."},
    {1011, "The configuration file is corrupted. Please, contact "},
    {1012, "Error opening configuration file."},
    {1013, "Error opening materials file."},
    {1014, "Error opening insulations file."},
    {1101, "It is not possible to plot more than 4 series in a graph."},
    {1102, "It is not possible to plot the graph. There is only a case to plot."},
    {1103, "Is necessary to plot at least one graph."},
    {1104, "It is not possible to plot the graph. Two or more elements at X axis are equal."},
    {1105, "It is not possible to plot a graph of this row."},
    {1106, "The selected scale is not valid. Default Scale will be restored."},
    {1107, "The value for X Min Scale is not valid. Correct it, please."},
    {1108, "The value for X Max Scale is not valid. Correct it, please."},
    {1109, "The value for Y Min Scale is not valid. Correct it, please."},
    {1110, "The value for Y Max Scale is not valid. Correct it, please."},
    {1111, "X Min Scale can't be greater than X Max Scale. Correct it, please."},
    {1112, "Y Min Scale can't be greater than Y Max Scale. Correct it, please."},
    {1113, "Some data are corrupted and can't be plotted."},
    {2000, "It is not possible to calculate more than 50 cases."},
    {2001, "Initial temperature must be lower than final temperature."},
    {2002, "Initial pressure must be lower than final pressure."},
    {2003, "The required dll to preform this calculation can't be loaded."},
    {2027, "The spline fit of the points failed."},
    {2028, "The points of the curve must have different X values."},
    {3000, "It is not possible to calculate more than 50 cases."},
    {3001, "Initial temperature must be lower than final temperature."},
    {3002, "The required dll to preform this calculation can't be loaded."},
    {4005, "Evaporation Temperature should be less than Condensation Temperature."},
    {4010, "Evaporator Outlet Temperature should be great than Evaporation Temperature."},
    {4013, "Superheat should be great than or equal to 0."},
    {4016, "Additional Superheat should be great than or equal to 0."},
    {4017, "Subcooling should be great than or equal to 0."},
    {4020, "Inlet compressor temperature should be great than or equal to evaporation temperature."},
    {4021, "Inlet compressor temperature should be great than or equal to evaporator outlet temperature."},
    {4022, "Expansion Valve Inlet Temperature should be less than or equal to condensation temperature."},
    {4023, "Cooling Capacity should be great than 0."},
    {4025, "Heating Capacity should be great than 0."},
    {4027, "Volumetric efficiency should be great than 0."},
    {4028, "Volumetric Flow rate should be great than 0."},
    {4030, "Refrigeration Capacity can\xB4t be less than or equal to 0."},
    {4032, "Power input can\xB4t be less than or equal to 0."},
    {4033, "Power input too low, introduce a greater value."},
    {4034, "Power input too high, introduce a less value."},
    {4037, "Compressor displacement should be great than 0."},
    {4038, "Volumetric efficiency too low, introduce a value great than 10%."},
    {4039, "Volumetric efficiency can\xB4t be great than 100%."},
    {4040, "Compressor efficiency too low, introduce a value great than 10%."},
    {4041, "Compressor efficiency can\xB4t be great than 100%."},
    {4042, "Heat losses can\xB4t be great than 10%."},
    {4043, "Heat losses can\xB4t be less than -10%."},
    {5010, "Compressor not available, select another one please."},
    {5020, "Heat Exchanger not available, select another one please."},
    {5021, "Select a compressor to modify."},
    {5022, "You have to select a Heat Exchanger to perform modifications."},
    {5023, "Execution Aborted."},
    {5024, "Error Opening File. Maybe the selected file is not in a valid format.\n"},
    {5025, "Error Saving File.\n"},
    {5026,
     "You can't delete an Exchanger currently active in the Working Cycle while Parametric Studies remain enabled.\n"},
    {5027,
     "You can't delete a Compressor currently active in the Working Cycle while Parametric Studies remain enabled.\n"},
    {5028,
     "You have selected a MX\xB2 Micro-channel Exchanger as Evaporator. In this version of the program the calculation with a Corvex evaporator is still not supported.\n"},
    {5048, "You have to set values for all points."},
    {5100, "Compressor title can't be null."},
    {5101, "Error Saving File."},
    {5102, "Error Loading File."},
    {5103, "Condensation Temperature should be great than Evaporation Temperature."},
    {5104, "Two or more points have the same X. Check points, please."},
    {5105, "You have to set values for all polynomial coefficients."},
    {5106, "A compressor with the same title already exists."},
    {5107, "Compressor's title has been changed and can't be deleted."},
    {5108, "You have to select a compressor type to perform calculations."},
    {5200, "You have to introduce a title for Heat Exchanger definition."},
    {5201, "A Heat Exchanger with same Title has already been defined."},
    {5202, "Number of circuits can't be greater than number of tubes per row."},
    {5203, "The number of tubes selected in Circuiting, does not match the total number of tubes."},
    {5204,
     "I/O Pressure Losses is selected as a parameter,\nand no element from pressure losses has been selected.\nPlease, check at least one."},
    {5300, "You have to introduce values for all cases of selected variables."},
    {5301, "Selected Refrigerant is not available. Select another one, please."},
    {5302, "You have to select an item from both lists."},
    {5303, "You have to select an item of the Selected Refrigerants list."},
    {5304,
     "Condensation Temperature(Bubble) of the Constant Temperature HE must be greater than Secondary Fluid Outlet Temperature."},
    {5305,
     "Condensation Temperature(Bubble) of the Constant Temperature HE must be greater than Secondary Fluid Inlet Temperature."},
    {5306,
     "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Outlet Temperature."},
    {5307,
     "Evaporation Temperature(Dew) of the Constant Temperature HE must be lower than Secondary Fluid Intlet Temperature."},
    {5308, "Inlet Air Wet-bulb temperature can't be greater than Dry-bulb temperarure."},
    {5400, "A material with the same name already exists."},
    {5401, "A insulation with the same name already exists."},
    {5402, "Material name can't be null."},
    {5403, "Insulation name can't be null."},
    {5404, "You can\xB4t delete this material because is selected in Pipes Definition."},
    {5405, "You can\xB4t delete this insulation because is selected in Pipes Definition."},
    {5500, "It's not possible to show more Cycle windows."},
    {5501, "It's not possible to show more Detailed Output windows."},
    {5502, "Please, select a point first."},
    {5600, "This case of the selected variable is already in the list. Please select another one"},
    {5601, "You can only select 4 variables to plot."},
    {5700, "You have to set values for all polynomial coefficients."},
    {5701, "Two or more points have the same X. Check points, please."},
    {5702, "You have to set values for all points."},
    {5703, "Error with the option selected."},
    {5800, "End User License Agreement file cannot be found."},
    {5801, "End User License Agreement file is too long."},
    {5900, "The number of tubes selected in 1st Row, does not match the total number of tubes."},
    {6001,
     "You are trying to load an invalid heat exchanger type. This cycle works only with Corvex heat exchangers."},
    {6002, "Inlet Temperature must be higher than Inlet Saturation Temperature."},
    {6003, "."},
    {6004, "."},
};

// Each template is filled with the decimals and the unit label of the
// value's unit kind, then with the value in display units.
constexpr CodeText kLimits[] = {
    {4001, "Condensation Temperature is too high, introduce a value less than %%.%df %s."},
    {4002, "Condesation Temperature is too low, introduce a value great than %%.%df %s."},
    {4003, "Evaporation Temperature is too high, introduce a value less than %%.%df %s."},
    {4004, "Evaporation Temperature is too low, introduce a value great than %%.%df %s."},
    {4006, "Condenser Pressure Drop is too high, introduce a value less than %%.%df %s."},
    {4007, "Condenser Pressure Drop is too low, introduce a value great than %%.%df %s."},
    {4008, "Evaporator Pressure Drop is too high, introduce a value less than %%.%df %s."},
    {4009, "Evaporator Pressure Drop is too low, introduce a value great than %%.%df %s."},
    {4011, "Evaporator Outlet Temperature should be less than %%.%df %s."},
    {4012, "Fixed Superheat should be less than %%.%df %s."},
    {4013, "Fixed Superheat should be great than %%.%df %s."},
    {4014, "Inlet Compressor Temperature should be less than %%.%df %s."},
    {4015, "Additional Superheat should be great than %%.%df %s."},
    {4016, "Additional Superheat should be less than %%.%df %s."},
    {4017, "Inlet Compressor Temperature should be great than %%.%df %s."},
    {4018, "Expansion Valve Subcooling should be less than %%.%df %s."},
    {4019, "Expansion Valve Inlet Temperature should be great than %%.%df %s."},
    {4020, "Expansion Valve Inlet Temperature should be less than %%.%df %s."},
    {4024, "Cooling Capacity is too high, introduce a value less than %%.%df %s."},
    {4026, "Heating Capacity is too high, introduce a value less than %%.%df %s."},
    {4029, "Volumetric Flow rate is too high, introduce a value less than %%.%df %s."},
    {4031, "Refrigeration Capacity too high, introduce a value less than %%.%df %s."},
    {4035, "Compressor speed too low, introduce a value great than %%.%df %s."},
    {4036, "Compressor speed too high, introduce a value less than %%.%df %s."},
    {5100, "Power Input should be less than %%.%df %s."},
    {5200, "The number of parameters can't be greater than %%.%df %s."},
    {5210, "The number of cases must be less than %%.%df %s."},
    {5300, "The coefficient values must be greater than %%.%df %s."},
    {5310, "The coefficient values must be lower than %%.%df %s."},
    {6000, "Pipe Thickness must be lower than %%.%df %s."},
    {7000, "Coil Thickness must be lower than %%.%df %s."},
};

constexpr CodeText kQuestions[] = {
    {4000,
     "Some parameters are not valid with the new configuration. If you continue these parameters will be deleted. Do you want to continue?"},
    {5000, "The current values will be replaced. Do you want to continue?"},
    {5001, "Are you sure you want to abort the execution?"},
    {5002, "Cycle and Compressor refrigerants are different. Do you want to continue calculating anyway?"},
    {5100,
     "Current values for Ari Mass Flow Rate correlation will be deleted. A new polynomial correlation for Volumetric Efficiency should be defined. Do you want to continue?"},
    {5101,
     "Current Values for Volumetric Efficiency will be deleted. A new ARI Mass Flow Rate correlation should be defined. Do you want to continue?"},
    {5102, "Are you sure that you want to delete this compressor?"},
    {5200, "Are you sure that you want to delete this heat exchanger?"},
    {5201,
     "Rectangular Tube Port Design is not available witn 30mm Core Depth. Do you want to select Triangular Tube Port Design?"},
    {5400, "Are you sure that you want to delete this material?"},
    {5401, "Are you sure that you want to delete this insulation?"},
    {5500,
     "There are materials that not exist in materials list. Do you want to add these materials?. If you choose \"No\", a default material will be selected."},
    {5600, "Are you sure that you want to quit the program?"},
};

constexpr const char* kSecondaryFluidOutlet =
    "The Secondary Fluid Outlet Temperature should be great (by at least %%.%df %s) than the inlet one \n "
    "because the exchanger is selected as ";
constexpr const char* kSecondaryFluidDifference =
    "The Secondary Fluid Outlet Temperature and Inlet Temperature difference is %%.%df %s \n It must be great "
    "than %%.%df %s or less than %%.%df %s.";

template <std::size_t N>
const char* find(const CodeText (&table)[N], int code) {
    auto it =
        std::find_if(std::begin(table), std::end(table), [code](const CodeText& e) { return e.code == code; });
    return it == std::end(table) ? nullptr : it->text;
}

// Fills a template whose placeholders are "%%.%df" (a number with the
// kind's decimals) and "%s" (the unit label; an empty one takes the blank
// before it along). The label and the numbers are
// inserted as text: nothing from a file is ever read as a format.
std::string fill(const char* pattern, int decimals, const std::string& unit, const std::vector<double>& shown) {
    const std::string number = "%%.%df";
    std::string text;
    std::size_t next = 0;
    for (const char* p = pattern; *p != '\0';) {
        if (std::string_view(p).substr(0, number.size()) == number) {
            text += platform::formatShownFixed(next < shown.size() ? shown[next] : 0.0, decimals);
            ++next;
            p += number.size();
        } else if (p[0] == '%' && p[1] == 's') {
            // Without a label the blank before it goes too: "6.", not "6 .".
            if (unit.empty() && !text.empty() && text.back() == ' ')
                text.pop_back();
            text += unit;
            p += 2;
        } else if (p[0] == '%' && p[1] == '%') {
            text += '%';
            p += 2;
        } else {
            text += *p++;
        }
    }
    return text;
}

class StderrPresenter : public MessagePresenter {
public:
    void ShowError(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    void ShowPlain(const std::string& caption, const std::string& text) override { ShowError(caption, text); }
    int AskYesNo(const std::string& /*caption*/, const std::string& /*text*/) override { return kIdNo; }
    void ShowPlainUtf8(const std::string& caption, const std::string& text) override { ShowError(caption, text); }
    void ShowErrorUtf8(const std::string& caption, const std::string& text) override { ShowError(caption, text); }
    int AskYesNoUtf8(const std::string& /*caption*/, const std::string& /*text*/) override { return kIdNo; }
};

StderrPresenter g_defaultPresenter;
MessagePresenter* g_presenter = &g_defaultPresenter;

double element(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

}  // namespace

void MessagePresenter::ShowPlainUtf8(const std::string& caption, const std::string& text) {
    ShowPlain(caption, platform::utf8ToCp1252(text));
}

void MessagePresenter::ShowErrorUtf8(const std::string& caption, const std::string& text) {
    ShowError(caption, platform::utf8ToCp1252(text));
}

int MessagePresenter::AskYesNoUtf8(const std::string& caption, const std::string& text) {
    return AskYesNo(caption, platform::utf8ToCp1252(text));
}

int MessagePresenter::AskYesNoCancelUtf8(const std::string& caption, const std::string& text) {
    return AskYesNoCancel(caption, platform::utf8ToCp1252(text));
}

void SetMessagePresenter(MessagePresenter* presenter) {
    g_presenter = presenter != nullptr ? presenter : &g_defaultPresenter;
}

MessagePresenter& GetMessagePresenter() { return *g_presenter; }

std::string ErrorMessageText(int code) {
    const char* text = find(kErrors, code);
    if (text == nullptr)
        return std::string();
    if (code == 1004 || code == 1011)
        return text + CurrentConfiguration().COMPANY + ".";
    return text;
}

namespace {

// The guesses of the texts at a failure's cause, which a known reason
// replaces.
constexpr CodeText kGuesses[] = {
    {1001, "\nMaybe you don't have enough space in your hard disk."},
    {1006, " Maybe the selected file is not in a valid format."},
    {5024, " Maybe the selected file is not in a valid format."},
};

std::string FailureText(int code, const std::string& path, const std::string& reason, bool keepGuess) {
    std::string head = ErrorMessageText(code);
    const char* guess = keepGuess ? nullptr : find(kGuesses, code);
    if (guess != nullptr) {
        const std::size_t at = head.find(guess);
        if (at != std::string::npos)
            head.erase(at, std::string_view(guess).size());
    }
    std::string text = platform::cp1252ToUtf8(head);
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text + path + ": " + reason;
}

}  // namespace

std::string SaveFailedMessageText(int code, const std::string& path, const std::string& reason) {
    return FailureText(code, path, reason, false);
}

std::string LimitMessageText(int code, double siValue, int unitKind, const CUnitSystems& units) {
    const char* pattern = find(kLimits, code);
    if (pattern == nullptr)
        return std::string();
    return fill(pattern, units.GetDecimals(unitKind), units.GetUnitName(unitKind),
                {units.ToDisplay(siValue, unitKind)});
}

std::string QuestionText(int code) {
    const char* text = find(kQuestions, code);
    return text == nullptr ? std::string() : std::string(text);
}

std::string SecondaryFluidOutletMessageText(int code, double siDifference, const std::string& role, int unitKind,
                                            const CUnitSystems& units) {
    if (code != 5102)
        return std::string();
    return fill(kSecondaryFluidOutlet, units.GetDecimals(unitKind), units.GetUnitName(unitKind),
                {units.ToDisplay(siDifference, unitKind)}) +
           role + " in the cycle.";
}

std::string SecondaryFluidDifferenceMessageText(int code, const std::vector<double>& differences,
                                                const std::vector<double>& limits, int unitKind,
                                                const CUnitSystems& units) {
    if (code != 5101)
        return std::string();
    return fill(kSecondaryFluidDifference, units.GetDecimals(unitKind), units.GetUnitName(unitKind),
                {units.ToDisplay(element(differences, 0), unitKind), units.ToDisplay(element(limits, 0), unitKind),
                 units.ToDisplay(element(limits, 1), unitKind)});
}

void ShowErrorMessage(int code) {
    CurrentPresenter().ShowError(CurrentConfiguration().PROGRAMTITLE, ErrorMessageText(code));
}

void ShowSaveFailedMessage(int code, const std::string& path, const std::string& reason) {
    CurrentPresenter().ShowErrorUtf8(CurrentConfiguration().PROGRAMTITLE,
                                     SaveFailedMessageText(code, path, reason));
}

void ShowSaveFailedMessage(int code, const std::string& path, const platform::FileError& failure) {
    const std::string written = failure.file().string();
    const std::string named = written == path ? path : path + " (a link to " + written + ")";
    ShowSaveFailedMessage(code, named, failure.reason());
}

void ShowPlainMessage(const std::string& text) {
    CurrentPresenter().ShowPlain(CurrentConfiguration().PROGRAMTITLE, text);
}

void ShowPlainMessageUtf8(const std::string& text) {
    CurrentPresenter().ShowPlainUtf8(CurrentConfiguration().PROGRAMTITLE, text);
}

void ShowOpenFailedMessage(int code, const std::string& path, const std::string& reason) {
    ShowSaveFailedMessage(code, path, reason);
}

void ShowInvalidContentMessage(int code, const std::string& path, const std::string& what) {
    CurrentPresenter().ShowErrorUtf8(CurrentConfiguration().PROGRAMTITLE, FailureText(code, path, what, true));
}

std::string WorkingFilesBusyText(const std::string& folder) {
    return "Another copy of " + platform::cp1252ToUtf8(CurrentConfiguration().PROGRAMTITLE) +
           " is calculating in the data folder\n" + folder + "\nCalculate again when it has finished.";
}

void ShowWorkingFilesBusyMessage(const std::string& folder) { ShowPlainMessageUtf8(WorkingFilesBusyText(folder)); }

std::string WorkingFilesLockText(const platform::WorkingFilesLock& lock, const std::string& undone) {
    const char* what =
        lock.state() == platform::WorkingFilesLock::State::Lost ? " did not stay locked" : " cannot be locked";
    return std::string("The working files of the data folder") + what + " against other copies of " +
           platform::cp1252ToUtf8(CurrentConfiguration().PROGRAMTITLE) + ": " + undone + "\n" +
           lock.where().string() + ": " + lock.reason();
}

void ShowWorkingFilesLockMessage(const platform::WorkingFilesLock& lock, const std::string& undone) {
    ShowPlainMessageUtf8(WorkingFilesLockText(lock, undone));
}

void ShowLimitMessage(int code, double siValue, int unitKind) {
    CurrentPresenter().ShowError(CurrentConfiguration().PROGRAMTITLE,
                                 LimitMessageText(code, siValue, unitKind, CurrentUnitSystems()));
}

int AskQuestion(int code) {
    return CurrentPresenter().AskYesNo(CurrentConfiguration().PROGRAMTITLE, QuestionText(code));
}

int AskYesNoCancel(const std::string& text) {
    return CurrentPresenter().AskYesNoCancel(CurrentConfiguration().PROGRAMTITLE, text);
}

int AskYesNoUtf8(const std::string& text) {
    return CurrentPresenter().AskYesNoUtf8(CurrentConfiguration().PROGRAMTITLE, text);
}

int AskYesNoCancelUtf8(const std::string& text) {
    return CurrentPresenter().AskYesNoCancelUtf8(CurrentConfiguration().PROGRAMTITLE, text);
}

int AskYesNoDefaultNoUtf8(const std::string& text) {
    return CurrentPresenter().AskYesNoDefaultNoUtf8(CurrentConfiguration().PROGRAMTITLE, text);
}

void ShowSecondaryFluidOutletMessage(int code, double siDifference, const std::string& role, int unitKind) {
    CurrentPresenter().ShowError(
        CurrentConfiguration().PROGRAMTITLE,
        SecondaryFluidOutletMessageText(code, siDifference, role, unitKind, CurrentUnitSystems()));
}

void ShowSecondaryFluidDifferenceMessage(int code, const std::vector<double>& differences,
                                         const std::vector<double>& limits, int unitKind) {
    CurrentPresenter().ShowError(
        CurrentConfiguration().PROGRAMTITLE,
        SecondaryFluidDifferenceMessageText(code, differences, limits, unitKind, CurrentUnitSystems()));
}

}  // namespace framework
