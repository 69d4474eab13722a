/*
 * Builds the two form tables from which the detailed-efficiency pages get their controls, option
 * rows and buttons. One builder holds the layout, and the two constants at the end call it with
 * their own texts, variable keys and buttons. The controls say what stands where; the option rows
 * say what a radio choice enables and which lists its grid shows. The page class reads those rows
 * again to tell which grid row belongs to which list. It addresses the controls by the same ids on
 * both pages, so an id or a key changed here has to change there too.
 */
#include "dialogs/compressor/detailed_efficiency_form.h"

#include <vector>

namespace compressor::detailed_efficiency_form {
namespace {

using forms::Kind;

// The controls both pages share, in tab order, over the page's variables,
// and their option rows: the correlation or the map; the correlation by
// points or by polynomial. Each shows its grid of its lists; the map also
// the refrigerant list where the page chooses the map's refrigerant. The
// page's buttons follow.
forms::Form PageForm(const char* correlationText, const char* mapText, const PageKeys& keys,
                     bool mapRefrigerant, const std::vector<forms::FormControl>& buttons) {
    // The keys are pointers to string literals of the constexpr PageKeys objects, so the returned
    // form can hold them for the whole run. These two name the counts behind the edits marked
    // laysOut: the number of points and the degree, which decide how many columns their grids get.
    const char* pointsKey = keys.points;
    const char* degreeKey = keys.degree;
    // clang-format off
    forms::Form form = {.width = 440, .height = 318, .controls = {
        {.kind = Kind::Frame, .place = {6, 4, 428, 174}},
        {.id = kDetCorrelationOption, .kind = Kind::Option, .caption = correlationText, .place = {12, 12, 250, 10},
         .key = keys.representation},
        {.id = kDetCorrelationCaption, .kind = Kind::RightText, .caption = "Choose a correlation:",
         .place = {24, 28, 100, 8}},
        {.id = kDetCorrelationList, .kind = Kind::List, .place = {126, 26, 220, 60}},
        {.id = kDetPointsOption, .kind = Kind::Option, .caption = "Define correlation by points",
         .place = {24, 44, 200, 10}, .key = keys.pointsOrPolynomial},
        {.id = kDetPointsCaption, .kind = Kind::RightText, .caption = "Number of points:", .place = {36, 60, 88, 8}},
        {.id = kDetPointsEdit, .kind = Kind::Value, .place = {126, 58, 30, 12}, .key = pointsKey,
         .binding = forms::Binding::Integer, .laysOut = true},
        {.id = kDetPointsArrows, .kind = Kind::UpDown, .place = {157, 58, 9, 12}},
        {.id = kDetPointsGrid, .kind = Kind::Grid, .place = {36, 74, 392, 36}},
        {.id = kDetPolynomialOption, .kind = Kind::Option, .caption = "Define correlation by polynomial coefficients",
         .place = {24, 116, 180, 10}, .key = keys.pointsOrPolynomial, .value = 1, .otherValues = true},
        {.id = 1550, .kind = Kind::Text, .caption = "f(x)=a0+a1\xB7x+a2\xB7x\xB2+...", .place = {210, 117, 150, 8}},
        {.id = kDetDegreeCaption, .kind = Kind::RightText, .caption = "Polynomial degree:", .place = {36, 132, 88, 8}},
        {.id = kDetDegreeEdit, .kind = Kind::Value, .place = {126, 130, 30, 12}, .key = degreeKey,
         .binding = forms::Binding::Integer, .laysOut = true},
        {.id = kDetDegreeArrows, .kind = Kind::UpDown, .place = {157, 130, 9, 12}},
        {.id = kDetPolynomialGrid, .kind = Kind::Grid, .place = {36, 146, 392, 28}},

        {.kind = Kind::Frame, .place = {6, 182, 428, 110}},
        {.id = kDetMapOption, .kind = Kind::Option, .caption = mapText, .place = {12, 190, 416, 10},
         .key = keys.representation, .value = 1, .otherValues = true},
        {.id = 1556, .kind = Kind::Text,
         .caption = "F(Ts,Td)=C1+C2\xB7Ts+C3\xB7Td+C4\xB7Ts\xB2+C5\xB7Td\xB7Ts+C6\xB7Td\xB2+C7\xB7Ts\xB3+"
                    "C8\xB7Td\xB7Ts\xB2+C9\xB7Ts\xB7Td\xB2+C10\xB7Td\xB3",
         .place = {24, 204, 404, 8}},
        {.id = 1557, .kind = Kind::Text, .caption = "C1-C10: Map coefficients for EN12900 (ARI 540-99)",
         .place = {24, 214, 220, 8}},
        {.id = 1558, .kind = Kind::Text, .caption = "Ts: Compressor suction saturation temperarure",
         .place = {24, 224, 200, 8}},
        {.id = kDetSuctionUnit, .kind = Kind::Text, .caption = "", .place = {226, 224, 30, 8}},
        {.id = 1559, .kind = Kind::Text, .caption = "Td: Compressor discharge saturation temperature ",
         .place = {24, 234, 200, 8}},
        {.id = kDetDischargeUnit, .kind = Kind::Text, .caption = "", .place = {226, 234, 30, 8}},
        {.id = kDetRefrigerantCaption, .kind = Kind::RightText, .caption = "Refrigerant:", .place = {258, 226, 52, 8}},
        {.id = kDetRefrigerantList, .kind = Kind::List, .place = {312, 224, 116, 100}},
        {.id = kDetMapGrid, .kind = Kind::Grid, .place = {24, 248, 404, 40}},

        {.id = kDetCopyButton, .kind = Kind::Button, .caption = "Copy", .place = {6, 298, 50, 14}},
        {.id = kDetPlotButton, .kind = Kind::Button, .caption = "Plot", .place = {60, 298, 50, 14}},
        {.id = kDetPasteButton, .kind = Kind::Button, .caption = "Paste", .place = {114, 298, 50, 14}},
    }};
    // The order inside these rows matters. The page numbers a grid's rows in the order its lists
    // appear here: for the points grid the ratios come first and get row 0, the efficiencies get
    // row 1, and the page checks and stores by those same numbers. The correlation row names no
    // grid, because its two sub-options do. The map row has to stay last, since the refrigerant
    // list is added to it through options.back().
    form.options = {
        {.choice = {kDetCorrelationOption}, .enables = {kDetCorrelationList, kDetPointsOption, kDetPolynomialOption, kDetPointsEdit, kDetPointsArrows, kDetPointsGrid, kDetDegreeEdit, kDetDegreeArrows, kDetPolynomialGrid}},
        {.choice = {kDetPointsOption}, .grids = {{kDetPointsGrid, keys.ratios}, {kDetPointsGrid, keys.efficiencies}}, .enables = {kDetPointsEdit, kDetPointsArrows, kDetPointsGrid}},
        {.choice = {kDetPolynomialOption}, .grids = {{kDetPolynomialGrid, keys.polynomial}}, .enables = {kDetDegreeEdit, kDetDegreeArrows, kDetPolynomialGrid}},
        {.choice = {kDetMapOption}, .grids = {{kDetMapGrid, keys.map}}, .enables = {kDetMapGrid}},
    };
    // clang-format on
    if (mapRefrigerant)
        form.options.back().enables.push_back(kDetRefrigerantList);
    // The page's own buttons go after the shared controls, which puts them last in tab order.
    // Their places come from the caller and have to fit beside Copy, Plot and Paste, which end at
    // 114 + 50 = 164. Save Compressor starts at 168, and the last button ends at 380 + 54 = 434,
    // level with the right edge of the frames (6 + 428).
    form.controls.insert(form.controls.end(), buttons.begin(), buttons.end());
    return form;
}

}  // namespace

// Both constants are filled by a function call when the program starts, so the initialiser of a
// global in another source file can't count on them being ready. The texts and keys they use are
// constexpr and are ready before that. The header's extern declarations give them external
// linkage, which a const at namespace scope would otherwise lack.
const forms::Form kIsentropicPageForm =
    PageForm(kIsentropicCorrelationText, kPowerMapText, kIsentropicKeys, true,
             {{.id = forms::kIdCancel, .kind = Kind::Button, .caption = "Cancel", .place = {322, 298, 54, 14}},
              {.id = kDetNextButton, .kind = Kind::DefaultButton, .caption = "->>", .place = {380, 298, 54, 14}}});

// The map option's text is set when the page opens: it names the flow unit.
// The refrigerant is the isentropic page's.
const forms::Form kVolumetricPageForm = PageForm(
    kVolumetricCorrelationText, "Coefficients for EN12900 (ARI 540-99) representation of Mass Flow Rate ().",
    kVolumetricKeys, false,
    {{.id = kDetSaveButton, .kind = Kind::Button, .caption = "Save Compressor", .place = {168, 298, 70, 14}},
     {.id = forms::kIdOk, .kind = Kind::Button, .caption = "&Ok", .place = {322, 298, 54, 14}},
     {.id = forms::kIdCancel, .kind = Kind::Button, .caption = "Cancel", .place = {380, 298, 54, 14}}});

}  // namespace compressor::detailed_efficiency_form
