#include "fluidcore/fluid_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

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
