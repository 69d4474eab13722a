/*
 * Gathers the scattered JSON data of a blend into one self-contained document, and turns such a
 * document back into a MixtureModel and a BlendDescription. Building resolves the blend's name to
 * its components, brings each pair's reducing parameters to one form in component order, and lists
 * the departure functions separately so that pairs refer to them by index. The two reading
 * functions work from the document alone and open no files. Both sides therefore have to agree on
 * the field names, on i < j for pairs, and on -1 for a pair without a departure function.
 */
#include "fluidcore/mixture/blend_data.h"

#include "fluidcore/fluid_error.h"

#include <cmath>
#include <fstream>
#include <map>

namespace fluidcore::mixture {

namespace {

using nlohmann::json;

json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FluidError(ErrorCode::Setup, "cannot open " + path);
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw FluidError(ErrorCode::Setup, "cannot parse " + path + ": " + e.what());
    }
}

}  // namespace

// A blend without the "modelable" flag counts as not modelable. buildBlendDocument uses the same
// default, so a name returned here passes its check on the same data.
std::vector<std::string> modelableBlends(const std::string& dir) {
    json b = readJsonFile(dir + "/mixtures/blends.json");
    std::vector<std::string> names;
    for (const auto& e : b.at("blends"))
        if (e.value("modelable", false))
            names.push_back(e.at("name").get<std::string>());
    return names;
}

json buildBlendDocument(const std::string& dir, const std::string& name) {
    json blends = readJsonFile(dir + "/mixtures/blends.json");
    // Points into blends, which must stay alive and unchanged until the components and mass
    // fractions have been copied out.
    const json* entry = nullptr;
    for (const auto& e : blends.at("blends"))
        if (e.at("name") == name) {
            entry = &e;
            break;
        }
    if (!entry)
        throw FluidError(ErrorCode::Setup, "blend " + name + " is not in the data set");
    if (!entry->value("modelable", false))
        throw FluidError(ErrorCode::Setup, "blend " + name + " cannot be modelled");
    const auto comps = entry->at("components").get<std::vector<std::string>>();
    const auto mass = entry->at("mass_fractions").get<std::vector<double>>();

    json doc;
    doc["format"] = "calyx-blend/1";
    doc["name"] = name;
    doc["mass_fractions"] = mass;
    doc["components"] = json::array();
    // The conversion below and descriptionFromDocument both read element 0 of equations_of_state,
    // so the equation kept here fixes the reducing state and the molar mass.
    for (const auto& c : comps)
        doc["components"].push_back(withDefaultEosOnly(readJsonFile(dir + "/pure/" + c + ".json")));

    json pairs = readJsonFile(dir + "/mixtures/binary_pairs.json").at("pairs");
    json deps = readJsonFile(dir + "/mixtures/departure_functions.json").at("departure_functions");
    doc["pairs"] = json::array();
    doc["departures"] = json::array();
    std::map<std::string, int> depIndex;
    // Visits each unordered pair once with i < j: three components give 0-1, 0-2 and 1-2.
    // modelFromDocument rejects a document that lacks one of these.
    for (size_t i = 0; i < comps.size(); ++i)
        for (size_t j = i + 1; j < comps.size(); ++j) {
            const json* found = nullptr;
            bool swapped = false;
            for (const auto& p : pairs) {
                if (p.at("component_1") == comps[i] && p.at("component_2") == comps[j]) {
                    found = &p;
                    break;
                }
                // The data may list the pair in the opposite order. The match still counts, but
                // the order matters for the betas, so it is remembered.
                if (p.at("component_1") == comps[j] && p.at("component_2") == comps[i]) {
                    found = &p;
                    swapped = true;
                    break;
                }
            }
            if (!found)
                throw FluidError(ErrorCode::Setup, "no binary parameters for " + comps[i] + "/" + comps[j]);
            const json& rf = found->at("reducing_function");
            double bT, gT, bV, gV;
            const std::string form = rf.at("form");
            if (form == "gerg2008") {
                bT = rf.at("betaT");
                gT = rf.at("gammaT");
                bV = rf.at("betaV");
                gV = rf.at("gammaV");
            } else if (form == "lemmon_xi_zeta") {
                // Converted with the reducing values of the components' own EOS.
                const json& ea = doc["components"][swapped ? j : i]["equations_of_state"][0]["reducing_state"];
                const json& eb = doc["components"][swapped ? i : j]["equations_of_state"][0]["reducing_state"];
                const double Ta = ea.at("T_K"), Tb = eb.at("T_K");
                const double va = 1 / ea.at("rho_mol_m3").get<double>(), vb = 1 / eb.at("rho_mol_m3").get<double>();
                const double xi = rf.at("xi_K"), zeta = rf.at("zeta_m3_mol");
                bT = 1;
                bV = 1;
                // With beta = 1 the GERG cross term 2 xa xb gT sqrt(Ta Tb) becomes xa xb (Ta + Tb
                // + xi), so the binary reducing temperature is xa Ta + xb Tb + xa xb xi. For Ta =
                // 300, Tb = 400 and xi = 0, gT = 700 / 692.82 = 1.0104.
                gT = (Ta + Tb + xi) / (2 * std::sqrt(Ta * Tb));
                // The same matching for the reducing volume, whose cross term is built on the cube
                // roots. Equal volumes v with zeta = 0 give 2v / (0.25 * 8v) = 1.
                gV = (va + vb + zeta) / (0.25 * std::pow(std::cbrt(va) + std::cbrt(vb), 3));
            } else {
                throw FluidError(ErrorCode::Setup, "unknown reducing function form " + form);
            }
            // The GERG reducing functions are not symmetric in beta: exchanging the components
            // inverts it, so 0.98 listed for j-i becomes 1.0204 for i-j. The gammas are symmetric
            // and stay as they are.
            if (swapped) {
                bT = 1 / bT;
                bV = 1 / bV;
            }
            json pj{{"i", i},
                    {"j", j},
                    {"betaT", bT},
                    {"gammaT", gT},
                    {"betaV", bV},
                    {"gammaV", gV},
                    {"F", found->value("F", 0.0)},
                    {"departure", -1}};
            // A zero F would cancel the departure contribution, so such a pair keeps -1 and its
            // function is not stored.
            if (found->contains("departure_function") && !found->at("departure_function").is_null() &&
                found->value("F", 0.0) != 0.0) {
                const std::string dn = found->at("departure_function");
                auto it = depIndex.find(dn);
                if (it == depIndex.end()) {
                    const json* d = nullptr;
                    // Takes the first entry whose name or one of whose aliases matches. The break
                    // in the alias loop leaves only that loop, hence the second test of d.
                    for (const auto& x : deps) {
                        if (x.at("name") == dn) {
                            d = &x;
                            break;
                        }
                        if (x.contains("aliases"))
                            for (const auto& a : x.at("aliases"))
                                if (a == dn) {
                                    d = &x;
                                    break;
                                }
                        if (d)
                            break;
                    }
                    if (!d)
                        throw FluidError(ErrorCode::Setup, "departure function " + dn + " is not in the data set");
                    json dj = *d;
                    dj.erase("reference");
                    // The index is the array size before the append, so this must precede
                    // push_back; the first function stored gets 0. Later pairs using the same name
                    // reuse it.
                    it = depIndex.emplace(dn, static_cast<int>(doc["departures"].size())).first;
                    doc["departures"].push_back(dj);
                }
                pj["departure"] = it->second;
            }
            doc["pairs"].push_back(pj);
        }
    return doc;
}

namespace {

GeneralTerms departureTerms(const json& d) {
    const std::string form = d.at("form");
    const auto n = d.at("n").get<std::vector<double>>();
    const auto t = d.at("t").get<std::vector<double>>();
    const auto dd = d.at("d").get<std::vector<double>>();
    // In the exponential form all terms are power terms; otherwise only the first Npower are. With
    // 12 terms and Npower 5, k = 0 to 4 are power terms and 5 to 11 take the bell-shaped form.
    const int npower = form == "exponential" ? static_cast<int>(n.size()) : d.value("Npower", 0);
    std::vector<double> l, eta, eps, beta, gamma;
    if (d.contains("l"))
        l = d.at("l").get<std::vector<double>>();
    if (form != "exponential") {
        eta = d.at("eta").get<std::vector<double>>();
        eps = d.at("epsilon").get<std::vector<double>>();
        beta = d.at("beta").get<std::vector<double>>();
        gamma = d.at("gamma").get<std::vector<double>>();
    }
    if (form != "exponential" && form != "gerg2008" && form != "gaussian_exponential")
        throw FluidError(ErrorCode::Setup, "unknown departure function form " + form);
    GeneralTerms r;
    for (size_t k = 0; k < n.size(); ++k) {
        GeneralTerm term;
        term.n = n[k];
        term.t = t.at(k);
        term.d = dd.at(k);
        if (static_cast<int>(k) < npower) {
            // An absent l array or a zero exponent leaves a plain power term without the
            // exponential in density.
            if (!l.empty() && l.at(k) > 0) {
                term.l = l[k];
                term.lInt = l[k] == std::floor(l[k]);
                term.c = 1;
            }
        } else if (form == "gerg2008") {
            // The parameter arrays are indexed by k over all terms, so they need placeholder
            // entries for the leading power terms too. In the GERG form beta and gamma belong to a
            // factor linear in density, not to a Gaussian in tau, hence the separate fields.
            term.eta = eta.at(k);
            term.eps = eps.at(k);
            term.bd = beta.at(k);
            term.gd = gamma.at(k);
        } else {
            term.eta = eta.at(k);
            term.eps = eps.at(k);
            term.beta = beta.at(k);
            term.gamma = gamma.at(k);
        }
        r.terms.push_back(term);
    }
    return r;
}

}  // namespace

MixtureModel modelFromDocument(const json& doc) {
    try {
        std::vector<ComponentEos> comps;
        for (const auto& c : doc.at("components"))
            comps.push_back(ComponentEos::fromFluidJson(c));
        const int n = static_cast<int>(comps.size());
        std::vector<DepartureFunction> deps;
        for (const auto& d : doc.at("departures"))
            deps.push_back({d.at("name").get<std::string>(), departureTerms(d)});
        std::vector<std::vector<BinaryParameters>> pairs(n, std::vector<BinaryParameters>(n));
        // A default BinaryParameters looks no different from one that was read, so the pairs
        // present are tracked here. Only the part with i < j is filled.
        std::vector<std::vector<bool>> seen(n, std::vector<bool>(n, false));
        for (const auto& p : doc.at("pairs")) {
            const int i = p.at("i"), j = p.at("j");
            // Together these tests also bound i below n. For two components only i = 0, j = 1
            // passes.
            if (i < 0 || j <= i || j >= n)
                throw FluidError(ErrorCode::Setup, "pair index out of range");
            BinaryParameters b;
            b.betaT = p.at("betaT");
            b.gammaT = p.at("gammaT");
            b.betaV = p.at("betaV");
            b.gammaV = p.at("gammaV");
            b.F = p.at("F");
            b.departure = p.at("departure");
            // The value -1 passes this test and means no departure function.
            if (b.departure >= static_cast<int>(deps.size()))
                throw FluidError(ErrorCode::Setup, "departure index out of range");
            pairs[i][j] = b;
            seen[i][j] = true;
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (!seen[i][j])
                    throw FluidError(ErrorCode::Setup, "a binary pair of the blend has no parameters");
        return MixtureModel(std::move(comps), std::move(pairs), std::move(deps));
    } catch (const json::exception& e) {
        throw FluidError(ErrorCode::Setup, std::string("blend description: ") + e.what());
    } catch (const std::runtime_error& e) {
        // A FluidError from the checks above already has its full text and goes on unchanged;
        // other runtime errors are wrapped with the prefix.
        if (dynamic_cast<const FluidError*>(&e))
            throw;
        throw FluidError(ErrorCode::Setup, std::string("blend description: ") + e.what());
    }
}

BlendDescription descriptionFromDocument(const json& doc) {
    try {
        BlendDescription d;
        d.name = doc.at("name");
        d.massFractions = doc.at("mass_fractions").get<std::vector<double>>();
        const auto& comps = doc.at("components");
        // Checked before the loop because moleFractions is written by index, without being
        // resized.
        if (comps.size() != d.massFractions.size() || comps.empty() || comps.size() > kMaxComponents)
            throw FluidError(ErrorCode::Setup, "blend " + d.name + ": composition does not match the components");
        double sum = 0;
        for (size_t i = 0; i < comps.size(); ++i) {
            d.componentNames.push_back(comps[i].at("id"));
            const double M = comps[i].at("equations_of_state").at(0).at("molar_mass_kg_mol");
            // Written as negated comparisons so that a NaN fails as well.
            if (!(d.massFractions[i] > 0) || !(M > 0))
                throw FluidError(ErrorCode::Setup, "blend " + d.name + ": non-positive fraction or molar mass");
            // Mass fraction over molar mass gives moles per kilogram of blend, normalised below.
            // Equal masses with M = 0.05 and 0.1 give 10 and 5, hence 0.667 and 0.333.
            d.moleFractions[i] = d.massFractions[i] / M;
            sum += d.moleFractions[i];
        }
        for (size_t i = 0; i < comps.size(); ++i)
            d.moleFractions[i] /= sum;
        return d;
    } catch (const json::exception& e) {
        throw FluidError(ErrorCode::Setup, std::string("blend description: ") + e.what());
    }
}

}  // namespace fluidcore::mixture
