/*
 * Reads and writes fluid files, which are a head of tagged binary numbers followed by a JSON body,
 * and turns a body into a fluid model. On loading, the head gives the body's length, the body is
 * cut out, and its beginning decides what follows. If it starts with a set-up record, constants
 * and limits are taken from that record and the costly set-up waits until a property is asked for;
 * otherwise the model is set up at once. The writing side puts the record in front of the other
 * members because the reader looks nowhere else. Failures detected here are thrown as FluidError
 * with the code Setup, nearly always with the file's origin in the text.
 */
#include "fluidcore/fluid_file.h"

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "fluidcore/fluid_error.h"
#include "fluidcore/pure_fluid.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/path_case.h"

namespace fluidcore {

namespace {

// One byte before each number tells its type, so a reader that meets foreign data or an integer
// where a real is due stops at that number.
constexpr char kIntMarker = 'I';
constexpr char kRealMarker = 'R';

void putInt(platform::ArchiveWriter& out, std::int32_t value) {
    out.writeByte(kIntMarker);
    out.writeInt32(value);
}

void putReal(platform::ArchiveWriter& out, double value) {
    out.writeByte(kRealMarker);
    out.writeDouble(value);
}

// The marker, then the value; a wrong marker means the file is not ours.
template <typename Read>
auto get(platform::ArchiveReader& in, char marker, const std::string& origin, Read read) {
    // Taken before the marker is read, so the message points at the marker and not at the byte
    // after it.
    const std::size_t offset = in.offset();
    try {
        if (in.readByte() != static_cast<std::uint8_t>(marker))
            throw FluidError(ErrorCode::Setup,
                             origin + ": not a fluid file (marker at offset " + std::to_string(offset) + ")");
        return read(in);
    } catch (const platform::ArchiveError& e) {
        // Archive errors do not know the file; they are turned into Setup errors that name it. The
        // FluidError thrown above passes this handler untouched.
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    }
}

std::int32_t getInt(platform::ArchiveReader& in, const std::string& origin) {
    return get(in, kIntMarker, origin, [](platform::ArchiveReader& r) { return r.readInt32(); });
}

double getReal(platform::ArchiveReader& in, const std::string& origin) {
    return get(in, kRealMarker, origin, [](platform::ArchiveReader& r) { return r.readDouble(); });
}

}  // namespace

// Converts from the engine's SI units to those of the head: Pa to kPa, mol/m3 to mol/l and kg/mol
// to g/mol. A critical pressure of 4,000,000 Pa is stored as 4000, a density of 5000 mol/m3 as 5,
// and a molar mass of 0.102 kg/mol as 102.
FluidFileHead makeFluidHead(const FluidLimits& limits, const FluidConstants& c, std::size_t bodyLength) {
    FluidFileHead h;
    h.componentCount = c.componentCount;
    h.bodyLength = static_cast<std::int32_t>(bodyLength);
    h.maxTemperature = limits.Tmax;
    h.minSaturationTemperature = limits.TsatMin;
    h.maxPressure_kPa = limits.pmax / 1000.0;
    h.minPressure_kPa = limits.pmin / 1000.0;
    h.maxSaturationTemperature = limits.TsatMax;
    h.minTemperature = limits.Tmin;
    // The position in this list is the only thing that identifies a constant in the file, so the
    // order must not change.
    h.constants = {c.Tcrit,   c.pcrit / 1000.0, c.rhoCrit / 1000.0, c.molarMass_kg_mol * 1000.0,
                   c.Ttriple, c.Tnbp,           c.acentricFactor,   c.gasConstant};
    return h;
}

// Fixes the layout of the head. It must match decodeFluidHead number for number: the markers catch
// an integer swapped with a real, but not two swapped reals.
std::string encodeFluidHead(const FluidFileHead& h) {
    platform::ArchiveWriter out;
    putInt(out, h.version);
    putInt(out, h.headSize);
    putInt(out, h.componentCount);
    putInt(out, h.bodyLength);
    // The order is that of the file, with the two pressures between the temperatures.
    for (double v : {h.maxTemperature, h.minSaturationTemperature, h.maxPressure_kPa, h.minPressure_kPa,
                     h.maxSaturationTemperature, h.minTemperature})
        putReal(out, v);
    for (double v : h.constants)
        putReal(out, v);
    return out.take();
}

FluidFileHead decodeFluidHead(std::string_view bytes, const std::string& origin) {
    // Checked first, so a short file gets a message about its length. Longer input is expected,
    // since the caller passes the whole file.
    if (bytes.size() < kFluidHeadSize)
        throw FluidError(ErrorCode::Setup, origin + ": file has " + std::to_string(bytes.size()) +
                                               " bytes, shorter than the " + std::to_string(kFluidHeadSize) +
                                               "-byte head");
    platform::ArchiveReader in(bytes);
    FluidFileHead h;
    h.version = getInt(in, origin);
    h.headSize = getInt(in, origin);
    h.componentCount = getInt(in, origin);
    h.bodyLength = getInt(in, origin);
    for (double* v : {&h.maxTemperature, &h.minSaturationTemperature, &h.maxPressure_kPa, &h.minPressure_kPa,
                      &h.maxSaturationTemperature, &h.minTemperature})
        *v = getReal(in, origin);
    for (double& v : h.constants)
        v = getReal(in, origin);
    if (h.version != kFluidFileVersion)
        throw FluidError(ErrorCode::Setup,
                         origin + ": fluid file version " + std::to_string(h.version) + " is not supported");
    // The length must not be negative because the caller casts it to an unsigned size, where -1
    // would become an enormous number.
    if (h.headSize != static_cast<std::int32_t>(kFluidHeadSize) || h.bodyLength < 0)
        throw FluidError(ErrorCode::Setup, origin + ": damaged head (head size " + std::to_string(h.headSize) +
                                               ", body length " + std::to_string(h.bodyLength) + ")");
    return h;
}

// The body holds the one equation of state that the parser uses. It has no set-up record yet;
// withSetUpRecord adds one.
std::string makePureFluidBody(const nlohmann::json& fluidDescription) {
    nlohmann::json body;
    body["format"] = "fluidcore-fluid/1";
    body["model"] = "pure";
    body["fluid"] = withDefaultEosOnly(fluidDescription);
    return body.dump();
}

void writeFluidFile(const std::filesystem::path& path, const FluidFileHead& head, const std::string& body) {
    FluidFileHead h = head;
    // The length is taken from the body actually written, whatever the given head says, so the two
    // cannot disagree.
    h.bodyLength = static_cast<std::int32_t>(body.size());
    // Head and body go out as one string in a single call.
    platform::writeFileAtomically(path, encodeFluidHead(h) + body);
}

namespace {

// The model's name; the body is checked only that far.
std::string modelName(const nlohmann::json& body, const std::string& origin) {
    // The order matters: operator[] on a const json is undefined for a missing key, so contains()
    // has to come before it.
    if (!body.is_object() || !body.contains("model") || !body["model"].is_string())
        throw FluidError(ErrorCode::Setup, origin + ": body names no model");
    std::string model = body["model"].get<std::string>();
    if (model != "pure" && model != "mixture")
        throw FluidError(ErrorCode::Setup, origin + ": unknown model '" + model + "'");
    return model;
}

// The full set-up of a body's model.
std::unique_ptr<FluidModel> setUpModel(const nlohmann::json& body, const std::string& origin) {
    const std::string model = modelName(body, origin);
    try {
        if (model == "pure") {
            if (!body.contains("fluid"))
                throw FluidError(ErrorCode::Setup, origin + ": body has no fluid");
            return std::make_unique<PureFluid>(parsePureFluid(body["fluid"], origin));
        }
        return makeMixtureModel(body, origin);
    } catch (const FluidError& e) {
        // Setup errors raised here and by parsePureFluid already carry the origin and pass
        // unchanged. Other codes, such as a failed convergence during set-up, become Setup, so
        // that a caller sees one kind of error for an unusable file.
        if (e.code() == ErrorCode::Setup)
            throw;
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        // Plain get calls in the parser raise a json type error, for example for an "id" that is a
        // number; it is reported as a Setup error too.
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    }
}

// Shared by the writer and the reader of the record, which must agree on it.
constexpr const char* kSetUpRecord = "setup";

nlohmann::json parseBody(const std::string& text, const std::string& origin) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw FluidError(ErrorCode::Setup, origin + ": body is not valid JSON (" + e.what() + ")");
    }
}

// The record's numbers; a non-finite one would not survive the JSON text.
void putNumber(nlohmann::json& record, const char* key, double value) {
    // dump() writes NaN and infinity as null, and LeadingRecordReader stops at null. The file
    // would then load as if it had no record, so the failure is raised while writing.
    if (!std::isfinite(value))
        throw FluidError(ErrorCode::Setup, std::string("set-up record: ") + key + " is not finite");
    record[key] = value;
}

// Collects what RecordedModel needs to answer without a set-up. The record has to stay flat: a
// nested object, a list or a null makes the reader give up on the whole record.
nlohmann::json makeRecord(const FluidModel& model) {
    const FluidConstants& c = model.constants();
    const FluidLimits& l = model.limits();
    // The blend's entries come first, so a key written below replaces one of the same name.
    nlohmann::json r = blendSetUpRecord(model);
    r["name"] = c.name;
    r["components"] = c.componentCount;
    // Values stay in SI units here, unlike the head. The keys must match those in RecordedModel's
    // constructor, which requires each of them.
    const std::pair<const char*, double> numbers[] = {{"molarMass_kg_mol", c.molarMass_kg_mol},
                                                      {"Ttriple_K", c.Ttriple},
                                                      {"Tnbp_K", c.Tnbp},
                                                      {"Tcrit_K", c.Tcrit},
                                                      {"pcrit_Pa", c.pcrit},
                                                      {"rhoCrit_mol_m3", c.rhoCrit},
                                                      {"Zcrit", c.Zcrit},
                                                      {"acentricFactor", c.acentricFactor},
                                                      {"dipoleMoment_D", c.dipoleMoment_D},
                                                      {"gasConstant_J_molK", c.gasConstant},
                                                      {"Tmax_K", l.Tmax},
                                                      {"TsatMin_K", l.TsatMin},
                                                      {"pmax_Pa", l.pmax},
                                                      {"pmin_Pa", l.pmin},
                                                      {"TsatMax_K", l.TsatMax},
                                                      {"Tmin_K", l.Tmin}};
    for (const auto& [key, value] : numbers)
        putNumber(r, key, value);
    return r;
}

// Reads the set-up record at the start of a body ({"setup": {...}, ...})
// and stops there: the model's description after it is parsed only when the
// model is set up. Any other start means the body has no record.
class LeadingRecordReader : public nlohmann::json_sax<nlohmann::json> {
public:
    nlohmann::json record = nlohmann::json::object();
    // Set only at the closing brace of the record. The handler also ends a successful read by
    // returning false, so the parser's own result cannot tell success from failure.
    bool complete = false;

    // Returning false from any handler makes the parser stop at once.
    bool null() override { return false; }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(v); }
    bool binary(binary_t&) override { return false; }
    // Depth 1 is the body and depth 2 the record. For {"setup":{"Tmin_K":200}} the first brace
    // gives 1, the key sets m_inRecord and the second brace gives 2. A third level is refused.
    bool start_object(std::size_t) override { return ++m_depth == 1 || (m_depth == 2 && m_inRecord); }
    bool key(string_t& k) override {
        // The first key of the body decides. Any other name ends the parse there, and a second key
        // is never reached because the end of the record stops the parser.
        if (m_depth == 1) {
            m_inRecord = k == kSetUpRecord;
            return m_inRecord;
        }
        m_key = k;
        return true;
    }
    // An empty body {} ends at depth 1 and counts as having no record. An empty record ends at
    // depth 2 and counts as complete; RecordedModel then rejects it for its missing entries.
    bool end_object() override {
        // The record's end: everything needed is read.
        complete = m_depth == 2;
        return false;
    }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    template <typename T>
    bool value(T v) {
        // A scalar directly in the body, as in {"setup":5}, is not a record.
        if (m_depth != 2)
            return false;
        record[m_key] = v;
        return true;
    }
    int m_depth = 0;
    bool m_inRecord = false;
    std::string m_key;
};

std::optional<nlohmann::json> leadingSetUpRecord(const std::string& body) {
    LeadingRecordReader reader;
    // The return value is ignored on purpose: it is false even after a record has been read
    // completely.
    nlohmann::json::sax_parse(body, &reader);
    if (!reader.complete)
        return std::nullopt;
    return std::move(reader.record);
}

// A model whose constants and limits come from its file's set-up record;
// it is set up in full on the first call that needs more, once for the
// process (the C layer keeps loaded models).
class RecordedModel final : public FluidModel {
public:
    // Keeps the body as unparsed text. A missing key or a wrong type raises a json exception,
    // which loadFluidModel turns into a Setup error.
    RecordedModel(const nlohmann::json& record, std::string body, std::string origin)
        : m_body(std::move(body)), m_origin(std::move(origin)) {
        m_constants.name = record.at("name").get<std::string>();
        m_constants.componentCount = record.at("components").get<int>();
        // The counterpart of the table in makeRecord. A constant added to one must be added to the
        // other, and files written without it will then fail to load.
        const std::pair<const char*, double*> numbers[] = {{"molarMass_kg_mol", &m_constants.molarMass_kg_mol},
                                                           {"Ttriple_K", &m_constants.Ttriple},
                                                           {"Tnbp_K", &m_constants.Tnbp},
                                                           {"Tcrit_K", &m_constants.Tcrit},
                                                           {"pcrit_Pa", &m_constants.pcrit},
                                                           {"rhoCrit_mol_m3", &m_constants.rhoCrit},
                                                           {"Zcrit", &m_constants.Zcrit},
                                                           {"acentricFactor", &m_constants.acentricFactor},
                                                           {"dipoleMoment_D", &m_constants.dipoleMoment_D},
                                                           {"gasConstant_J_molK", &m_constants.gasConstant},
                                                           {"Tmax_K", &m_limits.Tmax},
                                                           {"TsatMin_K", &m_limits.TsatMin},
                                                           {"pmax_Pa", &m_limits.pmax},
                                                           {"pmin_Pa", &m_limits.pmin},
                                                           {"TsatMax_K", &m_limits.TsatMax},
                                                           {"Tmin_K", &m_limits.Tmin}};
        for (const auto& [key, out] : numbers)
            *out = record.at(key).get<double>();
    }

    // Constants and limits come from the record even after the full set-up, so they do not change
    // during the life of the object.
    const FluidConstants& constants() const override { return m_constants; }
    const FluidLimits& limits() const override { return m_limits; }
    SaturationResult saturationAtT(double T, SaturationSide side) const override {
        return model().saturationAtT(T, side);
    }
    SaturationResult saturationAtP(double p, SaturationSide side) const override {
        return model().saturationAtP(p, side);
    }
    PhaseProperties phaseAt(double T, double rho) const override { return model().phaseAt(T, rho); }
    FlashResult flashTP(double T, double p) const override { return model().flashTP(T, p); }
    FlashResult flashPH(double p, double h) const override { return model().flashPH(p, h); }
    FlashResult flashPS(double p, double s) const override { return model().flashPS(p, s); }
    TransportProperties transportAt(double T, double rho) const override { return model().transportAt(T, rho); }

private:
    // Returns the full model, setting it up on the first call. With several threads, one does the
    // work while the others wait in call_once and then use the same model. The members it changes
    // are mutable because the property calls are const.
    const FluidModel& model() const {
        // A set-up that throws leaves the flag unset: the next call tries again.
        std::call_once(m_once, [this] {
            m_model = setUpModel(parseBody(m_body, m_origin), m_origin);
            // The text is given up only after the set-up has succeeded, because a retry after a
            // throw needs it again.
            m_body = std::string();
        });
        return *m_model;
    }

    mutable std::string m_body;
    std::string m_origin;
    FluidConstants m_constants;
    FluidLimits m_limits;
    mutable std::once_flag m_once;
    mutable std::unique_ptr<FluidModel> m_model;
};

}  // namespace

// With a record, only the record is checked at this point. An error further on in the body, such
// as broken JSON after the record, shows up at the first property call and not at loading.
std::unique_ptr<FluidModel> loadFluidModel(const std::string& bodyText, const std::string& origin) {
    if (const std::optional<nlohmann::json> record = leadingSetUpRecord(bodyText)) {
        try {
            return std::make_unique<RecordedModel>(*record, bodyText, origin);
        } catch (const nlohmann::json::exception& e) {
            throw FluidError(ErrorCode::Setup, origin + ": set-up record: " + e.what());
        }
    }
    return setUpModel(parseBody(bodyText, origin), origin);
}

// Sets the model up once, to obtain the record's values, and hands it to the caller through
// `model`, so that it need not be set up again.
std::string withSetUpRecord(nlohmann::json body, const std::string& origin, std::unique_ptr<FluidModel>& model) {
    // Called for its checks, with the result unused: it makes sure that the body is an object
    // before erase(), which throws a json exception on most other values.
    modelName(body, origin);
    // A body that already has a record gets a fresh one; without this the text would contain the
    // key twice.
    body.erase(kSetUpRecord);
    model = setUpModel(body, origin);
    // The record first, then the members of the body as they were.
    std::string text = "{\"";
    // The text is put together by hand because nlohmann::json sorts its keys: "fluid", "format"
    // and "model" would all come before "setup", and the reader would not find the record.
    text += kSetUpRecord;
    text += "\":";
    text += makeRecord(*model).dump();
    const std::string rest = body.dump();
    if (rest.size() > 2)
        text += ',';
    // Copying from index 1 drops the opening brace of `rest` and keeps its closing one:
    // {"model":"pure"} becomes {"setup":{...},"model":"pure"}.
    text.append(rest, 1, std::string::npos);
    return text;
}

std::unique_ptr<FluidModel> loadFluidFile(const std::filesystem::path& path) {
    const std::string origin = path.string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        throw FluidError(ErrorCode::Setup, origin + ": cannot read the fluid file (" + ec.message() + ")");
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFluidFileSize)
        throw FluidError(ErrorCode::Setup,
                         origin + ": fluid file of " + std::to_string(size) + " bytes is too large");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Fewer bytes than the size found above, for instance because the file was shortened in
    // between, count as a failure.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw FluidError(ErrorCode::Setup, origin + ": cannot read the fluid file");
    const FluidFileHead head = decodeFluidHead(bytes, origin);
    const std::size_t bodyEnd = kFluidHeadSize + static_cast<std::size_t>(head.bodyLength);
    // decodeFluidHead has ruled out a negative length, so the cast above is exact. Bytes after the
    // announced body are ignored.
    if (bodyEnd > bytes.size())
        throw FluidError(ErrorCode::Setup, origin + ": body of " + std::to_string(head.bodyLength) +
                                               " bytes announced, file ends at byte " +
                                               std::to_string(bytes.size()));
    return loadFluidModel(bytes.substr(kFluidHeadSize, static_cast<std::size_t>(head.bodyLength)), origin);
}

// Maps a fluid's id to the name of its file without the extension. Ids not in the table are
// returned unchanged: R134a gives R134A, while R32 stays R32.
std::string fluidFileName(const std::string& id) {
    static const std::map<std::string, std::string> names = {
        // Display names that the program normalises from upper-case files.
        {"R134a", "R134A"},
        {"R152a", "R152A"},
        {"R141b", "R141B"},
        {"R142b", "R142B"},
        {"R143a", "R143A"},
        {"R227ea", "R227EA"},
        {"R236ea", "R236EA"},
        {"R236fa", "R236FA"},
        {"R245ca", "R245CA"},
        {"R245fa", "R245FA"},
        // Names that older documents use, and the same style for the other
        // natural refrigerants.
        {"R290", "R290(propane)"},
        {"R600", "R600(butane)"},
        {"R600a", "R600a(isobutane)"},
        {"R717", "R717(ammonia)"},
        {"R744", "R744(CO2)"},
        {"R718", "R718(water)"},
        {"R170", "R170(ethane)"},
        {"R1270", "R1270(propylene)"},
        {"R1150", "R1150(ethylene)"},
        {"R50", "R50(methane)"},
        {"R601", "R601(pentane)"},
        {"R601a", "R601a(isopentane)"},
        {"R601b", "R601b(neopentane)"},
        {"RC270", "RC270(cyclopropane)"},
        {"RE170", "RE170(DME)"},
        {"R702", "R702(hydrogen)"},
        {"R704", "R704(helium)"},
        {"R720", "R720(neon)"},
        {"R728", "R728(nitrogen)"},
        {"R732", "R732(oxygen)"},
        {"R740", "R740(argon)"},
        {"R744A", "R744A(N2O)"},
        {"R764", "R764(SO2)"}};
    const auto it = names.find(id);
    return it == names.end() ? id : it->second;
}

// Turns a name field into the path of an existing file. The field may be a fixed-width buffer: it
// ends at the first NUL, or at its full length if there is none, and padding is trimmed.
std::filesystem::path resolveFluidPath(std::string_view field) {
    std::string text(field.substr(0, field.find('\0')));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    // Comes after the trimming, so a field of blanks is treated as empty too.
    if (text.empty())
        throw FluidError(ErrorCode::Setup, "no fluid named (empty path)");
    // The extension is added to every name, so callers pass "R134A" and not "R134A.idx".
    text = platform::toForwardSlashes(text) + ".idx";
    const bool absolute = text.front() == '/';
    // A name with a leading slash is searched from the root, any other from the current directory.
    const auto found =
        platform::resolvePathIgnoringCase(absolute ? std::filesystem::path("/") : std::filesystem::path("."), text);
    // A directory that happens to have the right name is refused as well.
    if (!found || !std::filesystem::is_regular_file(*found))
        throw FluidError(ErrorCode::Setup, "no fluid file " + text);
    return *found;
}

}  // namespace fluidcore
