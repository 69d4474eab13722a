// The compressor's section of the engine's input text. The engine reads each
// efficiency as a correlation code followed by that correlation's data; the
// texts of its comment lines are its own, spelling included.

#include <cstdio>
#include <string>

#include "components/compressor.h"

namespace components {
namespace {

// The correlation-type lines: volumetric efficiency, compressor efficiency,
// and the compressor efficiency of the constant mode.
constexpr const char* kVolumetricLine =
    "'Tipo corr rend vol 1=Corr(p2/p1) 2=ARI corr(Td,Ts) 3=ARI Simple 4=Punto Catalogo at given pressure ratio "
    "5=Punto Catalogo 6= Punto Catalogo ARI 7=Splines'";
constexpr const char* kIsentropicLine =
    "'Tipo corr rend isen 1=Corr(p2/p1) 2=ARI corr(Td,Ts) 3=ARI Simple 4=Punto Catalogo at given pressure ratio "
    "5=Punto Catalogo 6= Punto Catalogo ARI 7=Splines'";
// Heads the compressor efficiency in constant mode, where the other modes use kIsentropicLine; the
// two texts differ only near the start.
constexpr const char* kConstantCompressorLine =
    "'Tipo corr comp vol 1=Corr(p2/p1) 2=ARI corr(Td,Ts) 3=ARI Simple 4=Punto Catalogo at given pressure ratio "
    "5=Punto Catalogo 6= Punto Catalogo ARI 7=Splines'";

// Correlation codes of the engine.
constexpr int kDefaultCompressor = 0;
constexpr int kPressureRatioPolynomial = 1;
constexpr int kMap = 2;
constexpr int kSimpleCatalogue = 3;
constexpr int kCatalogueAtPressureRatio = 4;
constexpr int kCatalogueAtRatingCondition = 6;
constexpr int kSplines = 7;

void line(std::FILE* out, const std::string& text) {
    std::fputs(text.c_str(), out);
    std::fputc('\n', out);
}

// The header and code of one efficiency's correlation.
void correlation(std::FILE* out, const char* header, int code) {
    // Three lines in a fixed order: for kMap the header is followed by 0 and then 2. The data of
    // that correlation must come next.
    line(out, header);
    line(out, "0");
    line(out, std::to_string(code));
}

// Unknown types are not refused: "Rotary" gives 4, and so does any key not listed here, including
// the empty one that an unrecognised label of an old record leaves.
int typeCode(const std::string& type) {
    if (type == "ScrollHerm")
        return 0;
    if (type == "RecipSemiHerm")
        return 1;
    if (type == "RecipHerm")
        return 2;
    if (type == "Screw")
        return 3;
    return 4;
}

// Has the same three-line shape as correlation(), but ends with the type. The callers write it
// directly after a correlation() line group.
void defaultCompressor(std::FILE* out, int type) {
    line(out, "'Deffault Compressor'");
    line(out, "0");
    line(out, std::to_string(type));
}

}  // namespace

// Looks among the real, then the integer, then the text variables, and the first match writes
// itself. A key found in none of them writes nothing and raises no error, so a mistyped key shows
// only as a record missing from the text.
void CCompressor::writeRecord(std::FILE* out, const char* key, bool withCases) const {
    if (const framework::CVariable* variable = FindRealVariable(key))
        variable->WriteToInput(out, withCases);
    else if (const framework::CVariable* integerVariable = FindIntegerVariable(key))
        integerVariable->WriteToInput(out, withCases);
    else if (const framework::CVariable* textVariable = FindStringVariable(key))
        textVariable->WriteToInput(out, withCases);
}

// The order of the calls is the order of the text: heading, name, the six general values, then the
// efficiencies. The general values are written in all modes.
void CCompressor::WriteModelInput(std::FILE* out, bool withCases) const {
    line(out, "'***** Compressor *****'");
    GetNameVariable()->WriteToInput(out, withCases);
    for (const char* key : {"CompDataDisp", "CompDataOilVol", "CompDataNomSp", "CompDataHeatLos", "CompDataOilCirc",
                            "CompScaleFactor"})
        writeRecord(out, key, withCases);
    writeEfficiencyBlock(out, withCases);
}

void CCompressor::writeEfficiencyBlock(std::FILE* out, bool withCases) const {
    // Writes the records in the order of the list, so reordering the keys changes the text the
    // engine gets.
    auto records = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            writeRecord(out, key, withCases);
    };
    switch (integer("CETipoCompresor")) {
        case kConstantEfficiencies:
            // One catalogue point stands for both efficiencies, so only the volumetric header is
            // written and no compressor block follows.
            if (integer("CEConstantCompressor") != 0) {
                correlation(out, kVolumetricLine, kSimpleCatalogue);
                records({"CECatCondenTemp", "CECatEvapTemp", "CECatSubcooling", "CECatCompSuperheat",
                         "CECatCompRefCapacity", "CECatPowerInput", "CERefrigerant"});
            } else {
                // A constant efficiency is a polynomial of degree 0.
                correlation(out, kVolumetricLine, kPressureRatioPolynomial);
                // The degree record is its title, 0 and the degree 0. A single coefficient
                // follows, for example 0.9 for a volumetric efficiency of 90 percent.
                line(out, "'Grado del polinomio'");
                line(out, "0");
                line(out, "0");
                records({"CEVolumetEff"});
                correlation(out, kConstantCompressorLine, kPressureRatioPolynomial);
                line(out, "'Grado del polinomio'");
                line(out, "0");
                line(out, "0");
                records({"CECompEff"});
            }
            break;
        case kSinglePointAdjustment: {
            const int type = typeCode(text("SPType"));
            // An old record with single point kind 1 loads as SPEffComp 0 and so comes out as code
            // 4; other kinds load as 1 and come out as code 6.
            const int code = integer("SPEffComp") != 0 ? kCatalogueAtRatingCondition : kCatalogueAtPressureRatio;
            correlation(out, kVolumetricLine, code);
            defaultCompressor(out, type);
            correlation(out, kIsentropicLine, code);
            defaultCompressor(out, type);
            // Both headers come first, and the data they share follows once. Code 6 needs the full
            // catalogue point with its refrigerant, code 4 only the two efficiencies and their
            // pressure ratio.
            if (code == kCatalogueAtRatingCondition)
                records({"SPCatEvapTemp", "SPCatCondTemp", "SPCatSubCooling", "SPCatDataSuperHeat",
                         "SPCatRefCapacity", "SPCatPowerInput", "SPRefrigerant"});
            else
                records({"SPPresCompEff", "SPPresVolEff", "SPPresPressRat"});
            break;
        }
        case kDefaultEfficiencies: {
            // The type is all the data there is in this mode: "Screw" writes code 0 and type 3
            // under both headers.
            const int type = typeCode(text("DEType"));
            correlation(out, kVolumetricLine, kDefaultCompressor);
            defaultCompressor(out, type);
            correlation(out, kIsentropicLine, kDefaultCompressor);
            defaultCompressor(out, type);
            break;
        }
        case kDetailedEfficiencies: {
            // One page per efficiency, the volumetric one first. A map wins
            // over a polynomial, a polynomial over a point table.
            struct Page {
                // Flags, degree, refrigerant and point count are kept as keys and looked up when
                // the page is written. The lists are borrowed pointers that the compressor still
                // owns.
                const char* header;
                const char* mapFlag;
                const char* polynomialFlag;
                const char* degree;
                const framework::CRealArrayVariable* polynomial;
                const framework::CRealArrayVariable* map;
                const char* refrigerant;
                const char* pointCount;
                const framework::CRealArrayVariable* ratios;
                const framework::CRealArrayVariable* efficiencies;
            };
            // Volumetric keys end in 2 although that page is written first. The second
            // PressureRatio list of each page holds its efficiencies.
            const Page pages[] = {
                {kVolumetricLine, "DECoeff2", "DEPointsCorr2", "DEPolyDegree2", VolumetricPoly.get(),
                 VolumetricARI.get(), "DERefrigerant2", "DENumbPoint2", VolPressureRatio1.get(),
                 VolPressureRatio2.get()},
                {kIsentropicLine, "DECoeff1", "DEPointsCorr1", "DEPolyDegree1", CompressorPoly.get(),
                 CompressorARI.get(), "DERefrigerant1", "DENumbPoint1", CompPressureRatio1.get(),
                 CompPressureRatio2.get()},
            };
            for (const Page& page : pages) {
                // Both flags may be set at once. A converted map page has both at 1 and is written
                // as a map; the point table is used only when both are 0.
                if (integer(page.mapFlag) != 0) {
                    correlation(out, page.header, kMap);
                    // The engine always reads ten map coefficients.
                    line(out, "'Numero de coeficientes del polinomio'");
                    // The count is fixed and not taken from the list, so the list has to hold ten
                    // values. Loading an old record refuses a map with fewer.
                    line(out, "0");
                    line(out, "10");
                    page.map->WriteToInput(out, withCases);
                    // Only the map branch names a refrigerant; the other two write none.
                    writeRecord(out, page.refrigerant, withCases);
                } else if (integer(page.polynomialFlag) != 0) {
                    correlation(out, page.header, kPressureRatioPolynomial);
                    // The degree goes ahead of its coefficients: {0.7, -0.025, 0.00125} follows a
                    // degree of 2.
                    writeRecord(out, page.degree, withCases);
                    page.polynomial->WriteToInput(out, withCases);
                } else {
                    correlation(out, page.header, kSplines);
                    // The number of points goes ahead of the two lists and comes from its own
                    // variable, so it must agree with their length.
                    writeRecord(out, page.pointCount, withCases);
                    page.ratios->WriteToInput(out, withCases);
                    page.efficiencies->WriteToInput(out, withCases);
                }
            }
            break;
        }
        // An unknown mode writes no efficiency lines at all, and the section ends after the
        // general values.
        default:
            break;
    }
}

}  // namespace components
