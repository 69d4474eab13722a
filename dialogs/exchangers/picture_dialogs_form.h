#pragma once

// The forms of the six picture dialogs: each shows one drawing of its own
// and an "Ok" button. The drawing c1635 is laid onto the hidden, bordered
// placeholder c1632 once the dialog is built; the placeholders are as large
// as the bitmaps, so that a bitmap shown at its own size fills its place.
//
//   dialog  caption                     bitmap (pixels)  button
//   200     "19mm Tubes"                158 (520 x 435)  "Ok" c2, real size
//   189     "27mm Tubes"                195 (501 x 148)  "Ok" c2
//   202     "Core Diagram"              196 (316 x 373)  "Ok" c2
//   203     "Core Depth Diagram"        204 (380 x 520)  "Ok" c2
//   201     "Design Recommendations"    198 (314 x 343)  "Ok" c2
//   182     "Fin Die Capability Chart"  185 (750 x 463)  "Ok" c1, default, real size

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::picture_dialogs_form {

inline constexpr int kPictureControl = 1635;
inline constexpr int kPicturePlaceholder = 1632;

inline constexpr int kTubes19Bitmap = 158;
inline constexpr int kTubes27Bitmap = 195;
inline constexpr int kCoreDiagramBitmap = 196;
inline constexpr int kCoreDepthBitmap = 204;
inline constexpr int kDesignGuideBitmap = 198;
inline constexpr int kCapabilityChartBitmap = 185;

inline constexpr const char* kTubes19Caption = "19mm Tubes";
inline constexpr const char* kTubes27Caption = "27mm Tubes";
inline constexpr const char* kCoreDiagramCaption = "Core Diagram";
inline constexpr const char* kCoreDepthCaption = "Core Depth Diagram";
inline constexpr const char* kDesignGuideCaption = "Design Recommendations";
inline constexpr const char* kCapabilityChartCaption = "Fin Die Capability Chart";

namespace detail {

// The form of a picture dialog whose bitmap takes `width` x `height` dialog
// units, with its button centred beneath it.
inline forms::Form PictureForm(int bitmap, int width, int height, bool realSize, int realWidth, int realHeight,
                               int button) {
    constexpr int kMargin = 7;
    constexpr int kButtonWidth = 50;
    constexpr int kButtonHeight = 14;
    const forms::Place picture{kMargin, kMargin, width, height};
    const int formWidth = width + 2 * kMargin;
    return {.width = formWidth,
            .height = height + 3 * kMargin + kButtonHeight,
            .controls = {
                {.id = button,
                 .kind = button == forms::kIdOk ? forms::Kind::DefaultButton : forms::Kind::Button,
                 .caption = "Ok",
                 .place = {(formWidth - kButtonWidth) / 2, height + 2 * kMargin, kButtonWidth, kButtonHeight}},
                // Its place is the placeholder's, taken once the dialog is built.
                {.id = kPictureControl,
                 .kind = forms::Kind::Drawing,
                 .bitmap = bitmap,
                 .placeholder = kPicturePlaceholder,
                 .realWidth = realSize ? realWidth : 0,
                 .realHeight = realSize ? realHeight : 0},
                {.id = kPicturePlaceholder, .kind = forms::Kind::Frame, .place = picture, .hidden = true},
            }};
}

}  // namespace detail

// The sizes in dialog units are the bitmaps' pixels at 1.5 pixels across and
// 1.625 down per unit.
inline const forms::Form kTubes19Form =
    detail::PictureForm(kTubes19Bitmap, 347, 268, true, 520, 435, forms::kIdCancel);
inline const forms::Form kTubes27Form =
    detail::PictureForm(kTubes27Bitmap, 334, 91, false, 501, 148, forms::kIdCancel);
inline const forms::Form kCoreDiagramForm =
    detail::PictureForm(kCoreDiagramBitmap, 211, 230, false, 316, 373, forms::kIdCancel);
inline const forms::Form kCoreDepthForm =
    detail::PictureForm(kCoreDepthBitmap, 253, 320, false, 380, 520, forms::kIdCancel);
inline const forms::Form kDesignGuideForm =
    detail::PictureForm(kDesignGuideBitmap, 209, 211, false, 314, 343, forms::kIdCancel);
inline const forms::Form kCapabilityChartForm =
    detail::PictureForm(kCapabilityChartBitmap, 500, 285, true, 750, 463, forms::kIdOk);

}  // namespace exchangers::picture_dialogs_form
