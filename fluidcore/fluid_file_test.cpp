#include "fluidcore/fluid_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "fluidcore/fluid_error.h"
#include "fluidcore/test_support.h"
#include "testing/temp_folder.h"

namespace fluidcore {
namespace {

double realAt(const std::string& bytes, std::size_t offset) {
    double v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// The limits program reads L1..L6 as 8-byte reals at offsets 21, 30, 39,
// 48, 57 and 66 of a 146-byte head; they must agree with the fluid's limits
// (L3, L4 in kPa) and round-trip through the decoder.
TEST(FluidFileTest, HeadLayoutCarriesTheLimits) {
    const PureFluid& f = testing::fluid("R134a");
    const FluidFileHead head = makeFluidHead(f.limits(), f.constants(), 1234);
    const std::string bytes = encodeFluidHead(head);
    ASSERT_EQ(bytes.size(), kFluidHeadSize);
    EXPECT_EQ(realAt(bytes, 21), f.limits().Tmax);
    EXPECT_EQ(realAt(bytes, 30), f.limits().TsatMin);
    EXPECT_EQ(realAt(bytes, 39), f.limits().pmax / 1000.0);
    EXPECT_EQ(realAt(bytes, 48), f.limits().pmin / 1000.0);
    EXPECT_EQ(realAt(bytes, 57), f.limits().TsatMax);
    EXPECT_EQ(realAt(bytes, 66), f.limits().Tmin);
    const FluidFileHead back = decodeFluidHead(bytes, "test");
    EXPECT_EQ(back.bodyLength, 1234);
    EXPECT_EQ(back.maxPressure_kPa, head.maxPressure_kPa);
    EXPECT_EQ(back.constants, head.constants);
}

// A head cut at any length, or with a damaged marker, is refused with a
// set-up error naming the file; never a crash or a partial head.
TEST(FluidFileTest, DamagedHeadsAreRefused) {
    const PureFluid& f = testing::fluid("R32");
    const std::string bytes = encodeFluidHead(makeFluidHead(f.limits(), f.constants(), 10));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        try {
            decodeFluidHead(std::string_view(bytes).substr(0, n), "cut.idx");
            ADD_FAILURE() << "accepted";
        } catch (const FluidError& e) {
            EXPECT_EQ(e.code(), ErrorCode::Setup);
            EXPECT_NE(std::string(e.what()).find("cut.idx"), std::string::npos);
        }
    }
    std::string damaged = bytes;
    damaged[29] = 'X';
    EXPECT_THROW(decodeFluidHead(damaged, "x"), FluidError);
}

// A body that is not JSON, names no or an unknown model, or describes a
// broken fluid gives a set-up error.
TEST(FluidFileTest, BadBodiesAreRefused) {
    const char* const bodies[] = {"",
                                  "{",
                                  "[]",
                                  R"({"model": 3})",
                                  R"({"model": "other"})",
                                  R"({"model": "pure"})",
                                  R"({"model": "pure", "fluid": {"id": "X"}})",
                                  R"({"model": "mixture"})"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        try {
            loadFluidModel(body, "b.idx");
            ADD_FAILURE() << "accepted";
        } catch (const FluidError& e) {
            EXPECT_EQ(e.code(), ErrorCode::Setup);
        }
    }
}

// A damaged fluid description in a body (a field missing, of the wrong
// type, arrays of different lengths, an unknown term) gives a set-up error
// that names the field; a valid body loads.
TEST(FluidFileTest, DamagedDescriptionsAreRefused) {
    const nlohmann::json good = testing::readFluidJson("R32");
    ASSERT_NO_THROW(loadFluidModel(makePureFluidBody(good), "good.idx"));
    struct Row {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        const char* field;
    };
    const Row rows[] = {
        {"no critical point", [](nlohmann::json& j) { j.erase("critical_point"); }, "critical_point"},
        {"residual n not a list", [](nlohmann::json& j) { j["equations_of_state"][0]["residual"][0]["n"] = "x"; },
         "residual[0]"},
        {"arrays differ", [](nlohmann::json& j) { j["equations_of_state"][0]["residual"][0]["t"].erase(0); },
         "residual"},
        {"unknown term", [](nlohmann::json& j) { j["equations_of_state"][0]["residual"][0]["type"] = "cubic"; },
         "cubic"},
        {"ideal part missing", [](nlohmann::json& j) { j["equations_of_state"][0].erase("ideal_gas"); },
         "ideal_gas"},
        {"negative molar mass", [](nlohmann::json& j) { j["equations_of_state"][0]["molar_mass_kg_mol"] = -1.0; },
         "positive"},
        {"no ancillaries", [](nlohmann::json& j) { j.erase("ancillaries"); }, "ancillaries"},
        {"id not a text", [](nlohmann::json& j) { j["id"] = 5; }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        nlohmann::json j = good;
        row.damage(j);
        try {
            loadFluidModel(makePureFluidBody(j), "bad.idx");
            ADD_FAILURE() << "accepted";
        } catch (const FluidError& e) {
            EXPECT_EQ(e.code(), ErrorCode::Setup);
            EXPECT_NE(std::string(e.what()).find(row.field), std::string::npos) << e.what();
        }
    }
}

// A fluid file cut short anywhere (in the head, at its end, inside the
// body) is refused with a set-up error; the whole file loads.
TEST(FluidFileTest, TruncatedFilesAreRefused) {
    const nlohmann::json description = testing::readFluidJson("R32");
    const PureFluid& f = testing::fluid("R32");
    const std::string body = makePureFluidBody(description);
    const calyx::testing::TempFolder dir("fluidcore-cut");
    const auto path = dir.path() / "R32.idx";
    writeFluidFile(path, makeFluidHead(f.limits(), f.constants(), body.size()), body);
    std::string whole;
    {
        std::ifstream in(path, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(whole.size(), kFluidHeadSize + body.size());
    EXPECT_NO_THROW(loadFluidFile(path));
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{100}, kFluidHeadSize - 1, kFluidHeadSize,
                          kFluidHeadSize + 1, kFluidHeadSize + body.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(n);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(whole.data(), static_cast<std::streamsize>(n));
        }
        try {
            loadFluidFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const FluidError& e) {
            EXPECT_EQ(e.code(), ErrorCode::Setup);
        }
    }
}

void expectSameConstantsAndLimits(const FluidModel& a, const FluidModel& b) {
    const FluidConstants &c = a.constants(), &d = b.constants();
    EXPECT_EQ(c.name, d.name);
    EXPECT_EQ(c.componentCount, d.componentCount);
    const double cs[] = {c.molarMass_kg_mol, c.Ttriple, c.Tnbp,           c.Tcrit,          c.pcrit,
                         c.rhoCrit,          c.Zcrit,   c.acentricFactor, c.dipoleMoment_D, c.gasConstant};
    const double ds[] = {d.molarMass_kg_mol, d.Ttriple, d.Tnbp,           d.Tcrit,          d.pcrit,
                         d.rhoCrit,          d.Zcrit,   d.acentricFactor, d.dipoleMoment_D, d.gasConstant};
    for (std::size_t i = 0; i < std::size(cs); ++i)
        EXPECT_EQ(cs[i], ds[i]) << "constant " << i;
    const FluidLimits &l = a.limits(), &m = b.limits();
    EXPECT_EQ(l.Tmax, m.Tmax);
    EXPECT_EQ(l.TsatMin, m.TsatMin);
    EXPECT_EQ(l.pmax, m.pmax);
    EXPECT_EQ(l.pmin, m.pmin);
    EXPECT_EQ(l.TsatMax, m.TsatMax);
    EXPECT_EQ(l.Tmin, m.Tmin);
}

void expectSameFlash(const FlashResult& a, const FlashResult& b) {
    EXPECT_EQ(a.T, b.T);
    EXPECT_EQ(a.rho, b.rho);
    EXPECT_EQ(a.quality, b.quality);
    EXPECT_EQ(a.h, b.h);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.cp, b.cp);
    EXPECT_EQ(a.w, b.w);
}

// A file body with its set-up record gives, before any set-up, the constants
// and limits of the full set-up bit for bit, and once set up the same
// properties. R718 takes its reference state at the normal boiling point,
// not at 0 C.
TEST(FluidFileTest, RecordedSetUpEqualsTheFullOne) {
    for (const char* id : {"R134a", "R718", "R744"}) {
        SCOPED_TRACE(id);
        const std::string plain = makePureFluidBody(testing::readFluidJson(id));
        const std::unique_ptr<FluidModel> full = loadFluidModel(plain, "full.idx");
        std::unique_ptr<FluidModel> built;
        const std::string body = withSetUpRecord(nlohmann::json::parse(plain), "record.idx", built);
        ASSERT_EQ(body.rfind("{\"setup\":{", 0), 0u) << "the record leads the body";
        const std::unique_ptr<FluidModel> recorded = loadFluidModel(body, "record.idx");
        expectSameConstantsAndLimits(*recorded, *full);
        expectSameConstantsAndLimits(*built, *full);
        const double T = 0.5 * (full->limits().TsatMin + full->limits().TsatMax);
        const SaturationResult sa = recorded->saturationAtT(T, SaturationSide::Dew),
                               sb = full->saturationAtT(T, SaturationSide::Dew);
        EXPECT_EQ(sa.p, sb.p);
        EXPECT_EQ(sa.rhoVapor, sb.rhoVapor);
        const FlashResult vapour = full->flashTP(T + 10.0, sa.p);
        expectSameFlash(recorded->flashTP(T + 10.0, sa.p), vapour);
        expectSameFlash(recorded->flashPH(sa.p, vapour.h), full->flashPH(sa.p, vapour.h));
        expectSameFlash(recorded->flashPS(sa.p, vapour.s), full->flashPS(sa.p, vapour.s));
        const TransportProperties ta = recorded->transportAt(T + 10.0, vapour.rho),
                                  tb = full->transportAt(T + 10.0, vapour.rho);
        EXPECT_EQ(ta.viscosity, tb.viscosity);
        EXPECT_EQ(ta.conductivity, tb.conductivity);
    }
}

// Reading the constants and limits sets nothing up: with a description
// that cannot be set up behind its record, a body still gives them, and
// the first property call reports the set-up failure (each call again).
TEST(FluidFileTest, ConstantsAndLimitsComeFromTheRecordAlone) {
    const std::string plain = makePureFluidBody(testing::readFluidJson("R32"));
    std::unique_ptr<FluidModel> built;
    nlohmann::json damaged = nlohmann::json::parse(withSetUpRecord(nlohmann::json::parse(plain), "r.idx", built));
    damaged["fluid"].erase("critical_point");
    std::string body = damaged.dump();
    // dump() orders the members by name: the record goes first again.
    const std::string record = damaged["setup"].dump();
    damaged.erase("setup");
    body = "{\"setup\":" + record + "," + damaged.dump().substr(1);
    const std::unique_ptr<FluidModel> model = loadFluidModel(body, "damaged.idx");
    expectSameConstantsAndLimits(*model, *built);
    for (int call = 0; call < 2; ++call) {
        try {
            model->saturationAtT(250.0, SaturationSide::Bubble);
            ADD_FAILURE() << "set up";
        } catch (const FluidError& e) {
            EXPECT_EQ(e.code(), ErrorCode::Setup);
            EXPECT_NE(std::string(e.what()).find("critical_point"), std::string::npos) << e.what();
        }
    }
    // A record that lacks a value is a set-up error at load.
    nlohmann::json partial = nlohmann::json::parse(record);
    partial.erase("pmin_Pa");
    try {
        loadFluidModel("{\"setup\":" + partial.dump() + "," + damaged.dump().substr(1), "partial.idx");
        ADD_FAILURE() << "accepted";
    } catch (const FluidError& e) {
        EXPECT_EQ(e.code(), ErrorCode::Setup);
        EXPECT_NE(std::string(e.what()).find("pmin_Pa"), std::string::npos) << e.what();
    }
}

TEST(FluidFileTest, FileNamesAreTheDisplayNames) {
    struct Row {
        const char* id;
        const char* file;
    };
    const Row rows[] = {
        {"R134a", "R134A"},    {"R245fa", "R245FA"},      {"R290", "R290(propane)"}, {"R600a", "R600a(isobutane)"},
        {"R744", "R744(CO2)"}, {"R717", "R717(ammonia)"}, {"R1234yf", "R1234yf"},    {"R1234ze(E)", "R1234ze(E)"},
        {"R22", "R22"}};
    for (const Row& r : rows)
        EXPECT_EQ(fluidFileName(r.id), r.file) << r.id;
}

}  // namespace
}  // namespace fluidcore
