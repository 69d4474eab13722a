#pragma once

// What the compressor definition dialog (CCompressorDefDlg) does, without
// its widgets: the title and data edits, the model indicator, the title
// check and the validation shared by "&Ok" and the four model buttons, the
// model dialogs, "&Load Compressor", "Delete" and the scale factor's arrows.
// The stores before a model dialog and a load change the compressor at
// once; Cancel puts it back as the dialog found it (kept when it opened),
// what the model dialogs stored included. The controls are those of
// compressor_def_form.h, reached through forms::FormWindow.

#include <string>

namespace components {
class CCompressor;
}

namespace cycle {
class CCompressorList;
}  // namespace cycle
namespace appcore {
class DocumentFiles;
}  // namespace appcore

namespace forms {
class FormWindow;
}

namespace compressor {

// The values of `CETipoCompresor`, the efficiency models.
inline constexpr int kConstantModel = 0;
inline constexpr int kSinglePointModel = 1;
inline constexpr int kDefaultModel = 2;
inline constexpr int kDetailedModel = 3;

// The scale factor's arrows on a typed value v with the limits [lower,
// upper]: delta < 0 (up) gives min(max(v, lower) + step, upper); delta > 0
// (down) gives min(v, upper) - step, or lower + 0.01 when that is not above
// lower; the step is 0.01 per unit of delta.
double StepScaleFactor(double value, double lower, double upper, int delta);

// The model dialogs as the definition dialog runs them, each on its
// compressor; 1 accepts.
class CompressorModelDialogs {
public:
    virtual ~CompressorModelDialogs() = default;
    virtual int ConstantEfficiencies(components::CCompressor& compressor, bool parametric) = 0;
    virtual int SinglePoint(components::CCompressor& compressor, bool parametric) = 0;
    virtual int DefaultEfficiencies(components::CCompressor& compressor) = 0;
    // Displacement and nominal speed as typed (display units); modify 1 for
    // a compressor of the list, else 0.
    virtual int DetailedEfficiencies(components::CCompressor& compressor, double displacement, double nominalSpeed,
                                     const std::string& refrigerant, int modify) = 0;
};

class CompressorDefLogic {
public:
    // All three must outlive the logic.
    CompressorDefLogic(forms::FormWindow& form, CompressorModelDialogs& models, appcore::DocumentFiles& files);

    // Keeps the arguments (the compressor and the list must outlive the
    // logic), keeps the compressor for Cancel, and opens: captions, units and edits; the model indicator; the
    // single-point and detailed buttons by the configuration; with the
    // parametric flag the locks of varied variables; "&Ok", "&Load
    // Compressor" and "Delete" by whether the list holds the compressor's
    // name.
    void OnInitDialog(components::CCompressor& compressor, cycle::CCompressorList& list, bool parametric,
                      const std::string& refrigerant, int modify);

    // 5100 for a blank title, 5106 for another member's name (case
    // ignored) and, in add mode, for the compressor's own; focus on the
    // title for 5100.
    bool CheckTitle();
    // The title, the hard limits of the six data edits, the soft questions.
    bool Validate();
    // The title (as typed) and the six data edits.
    void StoreValues();
    // Only while "&Ok" is shown: Validate, then StoreValues; true when the
    // dialog ends with 1.
    bool OnOk();
    // A model button (kConstantModel ... kDetailedModel): Validate, the model
    // set and the edits stored, the model's dialog; true when it accepted
    // (the dialog ends with 1), else the previous model back.
    bool OnModel(int model);
    // A click on a shown box checks it again: the boxes only show the model.
    void OnModelBox(int box);
    // The file chooser, then the compressor replaced by the file's, or 5102
    // (the compressor untouched) for a file that cannot be read.
    void OnLoadCompressor();
    // 5107, 5027, question 5102 and, for the last compressor, one more
    // question; true when the compressor was removed from the list (the
    // dialog ends with 2).
    bool OnDelete();
    // The scale factor's arrows: delta < 0 up, > 0 down, by 0.01 per unit
    // within its limits; the edit shows two decimals.
    void OnScaleFactorStep(int delta);

private:
    void BindEdits();
    void ShowModel();
    void ShowMembership();

    forms::FormWindow& m_form;
    CompressorModelDialogs& m_models;
    appcore::DocumentFiles& m_files;
    components::CCompressor* m_compressor = nullptr;
    cycle::CCompressorList* m_list = nullptr;
    bool m_parametric = false;
    std::string m_refrigerant;
    int m_modify = 0;
};

}  // namespace compressor
