// Correlations whose coefficients are not in the fluid files: each is written
// from its publication (cited next to it), with the published coefficients.
#include <cmath>

#include "fluidcore/transport/transport_forms.h"

namespace fluidcore::transport::detail {

// Evaluates closed-form viscosity and thermal-conductivity correlations as plain functions of
// temperature, density or the reduced tau and delta, with no shared state and no call order. Some
// functions return one contribution (dilute gas, residual or critical) for the caller to add up;
// the helium and R23 functions return the whole property. Results are in Pa s or W/(m K), except
// for the two methane functions ending in _uPas. Density arrives as kg/m3 or mol/m3 depending on
// the function, and no input is range-checked. Ethane and methane share one collision sum, and
// both R23 properties share one blend.
double co2LaeseckeDilute(double T) {
    // Laesecke & Muzny (2017), Eq. (4) and Table 2; result converted to Pa s.
    static constexpr double a[] = {1749.354893188350, -369.069300007128, 5423856.34887691, -2.21283852168356,
                                   -269503.247933569, 73145.021531826,   5.34368649509278};
    const double t13 = std::cbrt(T);
    const double den = a[0] + a[1] * std::pow(T, 1.0 / 6.0) + a[2] * std::exp(a[3] * t13) +
                       (a[4] + a[5] * t13) / std::exp(t13) + a[6] * std::sqrt(T);
    return 1.0055e-3 * std::sqrt(T) / den;
}

double co2LaeseckeResidual(double T, double rho_kgm3, double R, double M) {
    // Laesecke & Muzny (2017), Eqs. (8)-(9): scaled by the triple-point liquid.
    constexpr double c1 = 0.360603235428487;
    constexpr double c2 = 0.121550806591497;
    constexpr double gamma = 8.06282737481277;
    constexpr double tripleTemperature = 216.592;       // K
    constexpr double tripleLiquidDensity = 1178.53;     // kg/m3
    constexpr double cbrtAvogadro = 84446887.43579945;  // (6.02214076e23)^(1/3)
    const double tr = T / tripleTemperature;
    const double rhor = rho_kgm3 / tripleLiquidDensity;
    // This viscosity scale is built from density, R T and molar mass, so R must be in J/(mol K)
    // and M in kg/mol for the result to be in Pa s.
    const double etaTl = std::pow(tripleLiquidDensity, 2.0 / 3.0) * std::sqrt(R * tripleTemperature) /
                         (std::pow(M, 1.0 / 6.0) * cbrtAvogadro);
    // Each term carries a positive power of rhor, so the residual vanishes at zero density and
    // leaves the dilute part alone.
    return etaTl * (c1 * tr * rhor * rhor * rhor + (rhor * rhor + std::pow(rhor, gamma)) / (tr - c2));
}

namespace {
// Friend, Ingham & Ely (1991) and Friend, Ely & Ingham (1989): 1/Omega(2,2)
// of the ethane and methane correlations, sum C_i T*^((i-1)/3 - 1).
double friendInverseOmega(double tstar) {
    static constexpr double C[] = {-3.0328138281, 16.918880086,  -37.189364917, 41.288861858,    -24.615921140,
                                   8.9488430959,  -1.8739245042, 0.20966101390, -9.6570437074e-3};
    double sum = 0.0;
    // The exponents run from -1 to 5/3 in steps of 1/3. Dividing by 3.0 matters: integer division
    // would collapse them to whole numbers.
    for (int i = 1; i <= 9; ++i)
        sum += C[i - 1] * std::pow(tstar, (i - 1) / 3.0 - 1.0);
    return sum;
}
}  // namespace

// At T = 245 K, tstar is 1 and the sum of the coefficients is about 0.6446, giving about 7.74e-6
// Pa s.
double ethaneFriendDilute(double T) {
    const double tstar = T / 245.0;
    return 12.0085e-6 * std::sqrt(tstar) * friendInverseOmega(tstar);
}

// Uses the same sum as ethane with its own scales, but stays in uPa s: at 174 K the result is
// about 6.77.
double methaneFriendDilute_uPas(double T) {
    const double tstar = T / 174.0;
    return 10.50 * std::sqrt(tstar) * friendInverseOmega(tstar);
}

// A ratio of two sums over one coefficient table: entries 0 to 8 form the numerator, entries 9 and
// 10 the denominator. The three arrays must therefore stay aligned and in this order. Each
// numerator term has a density power of at least 1, so zero density gives zero.
double ethaneFriendResidual(double T, double rho_molm3) {
    static constexpr double r[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 1, 1};
    static constexpr double s[] = {0, 1, 0, 1, 1.5, 0, 2, 0, 1, 0, 1};
    static constexpr double g[] = {0.47177003,  -0.23950311, 0.39808301,   -0.27343335, 0.35192260, -0.21101308,
                                   -0.00478579, 0.07378129,  -0.030435255, -0.30435286, 0.001215675};
    const double tau = 305.33 / T;
    const double delta = rho_molm3 / 6870.0;
    double num = 0.0, den = 0.0;
    for (int i = 0; i < 9; ++i)
        num += g[i] * std::pow(delta, r[i]) * std::pow(tau, s[i]);
    for (int i = 9; i < 11; ++i)
        den += g[i] * std::pow(delta, r[i]) * std::pow(tau, s[i]);
    return 15.977e-6 * num / (1.0 + den);
}

// Same layout and exponents as the ethane residual, with methane's coefficients and reducing
// values; the prefactor 12.149 leaves the result in uPa s.
double methaneFriendResidual_uPas(double T, double rho_molm3) {
    static constexpr double r[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 1, 1};
    static constexpr double s[] = {0, 1, 0, 1, 1.5, 0, 2, 0, 1, 0, 1};
    static constexpr double g[] = {0.41250137, -0.14390912, 0.10366993,  0.40287464,  -0.24903524, -0.12953131,
                                   0.06575776, 0.02566628,  -0.03716526, -0.38798341, 0.03533815};
    const double tau = 190.55 / T;
    const double delta = rho_molm3 / 10139.0;
    double num = 0.0, den = 0.0;
    for (int i = 0; i < 9; ++i)
        num += g[i] * std::pow(delta, r[i]) * std::pow(tau, s[i]);
    for (int i = 9; i < 11; ++i)
        den += g[i] * std::pow(delta, r[i]) * std::pow(tau, s[i]);
    return 12.149 * num / (1.0 + den);
}

double hydrogenMuznyResidual(double T, double rho_kgm3) {
    // Muzny, Huber & Kazakov (2013), Eq. (9) and Table 4.
    static constexpr double c[] = {6.43449673e-6, 4.56334068e-2, 2.32797868e-1,
                                   9.58326120e-1, 1.27941189e-1, 3.63576595e-1};
    const double tr = T / 33.145;
    const double rhor = rho_kgm3 * 0.011;
    // The leading rhor squared means this part has no term linear in density, so it fades faster
    // than the density itself towards the dilute gas.
    return c[0] * rhor * rhor *
           std::exp(c[1] * tr + c[2] / tr + c[3] * rhor * rhor / (c[4] + tr) + c[5] * std::pow(rhor, 6));
}

double co2HuberDiluteConductivity(double tau) {
    // Huber et al. (2016), Eq. (3): lambda0 = sqrt(Tr) / sum L_k / Tr^k [mW/(m K)].
    static constexpr double L[] = {1.51874307e-2, 2.80674040e-2, 2.28564190e-2, -7.41624210e-3};
    const double den = L[0] + L[1] * tau + L[2] * tau * tau + L[3] * tau * tau * tau;
    // With tau = 1/Tr, sqrt(Tr) becomes 1/sqrt(tau), and 1e-3 turns mW into W. At tau = 1 the sum
    // is about 0.0587, giving about 0.0170 W/(m K).
    return 1e-3 / std::sqrt(tau) / den;
}

double r123Critical(double tau, double delta) {
    // Laesecke, Perkins & Howley (1996): empirical critical-region term [W/(m K)].
    constexpr double a13 = 0.486742e-2, a14 = -100.0, a15 = -7.08535;
    // The peak, 0.00486742, lies at tau = delta = 1. The fourth power makes it flat in
    // temperature: tau = 1.1 keeps about 99 % of it, while delta = 1.1 keeps about 93 %.
    return a13 * std::exp(a14 * std::pow(tau - 1.0, 4) + a15 * (delta - 1.0) * (delta - 1.0));
}

double ammoniaTufeuCritical(double T, double rho) {
    // Tufeu et al. (1984), Eqs. (7)-(10), as used with the Tufeu-Le Neindre
    // background of the data file [W/(m K)].
    constexpr double Tc = 405.4, rhoc = 235.0;
    constexpr double Lambda = 1.2, nu = 0.63, gamma = 1.24, Delta = 0.50;
    constexpr double zeta0 = 1.34e-10, aZeta = 1.0, Gamma0 = 0.423e-8;
    constexpr double pi = 3.141592654, kB = 1.3806504e-23;
    const double t = std::abs((T - Tc) / Tc);
    const double aChi = aZeta / 0.7;
    const double etaB = (2.60 + 1.6 * t) * 1e-5;
    const double dPdT = (2.18 - 0.12 / std::exp(17.8 * t)) * 1e5;
    // Sets the width in density of the enhancement, in kg/m3: the term halves where the distance d
    // equals X. At t = 0.01, X is about 67.
    const double X = 0.61 * rhoc + 16.5 * std::log(t);
    const double onIsochore = Lambda * (kB * T * T) /
                              (6 * pi * etaB * (zeta0 * std::pow(t, -nu) * (1 + aZeta * std::pow(t, Delta)))) *
                              dPdT * dPdT * Gamma0 * std::pow(t, -gamma) * (1 + aChi * std::pow(t, Delta));
    // Fades the enhancement away from the critical temperature on both sides; at t = 0.1 about 70
    // % remains.
    const double damped = onIsochore * std::exp(-36 * t * t);
    // Below 0.6 rhoc (141 kg/m3) the density profile is frozen at its value there and scaled by
    // rho squared, so the term reaches zero at zero density. Both branches agree at 141; at 70.5 a
    // quarter of that value is left.
    if (rho < 0.6 * rhoc) {
        const double d = 0.6 * rhoc - 0.96 * rhoc;
        return damped * (X * X) / (X * X + d * d) * (rho * rho) / ((0.6 * rhoc) * (0.6 * rhoc));
    }
    // The profile is centred on 0.96 rhoc, or 225.6 kg/m3, rather than on rhoc itself.
    const double d = rho - 0.96 * rhoc;
    return damped * (X * X) / (X * X + d * d);
}

double heliumViscosity(double T, double rho_kgm3) {
    // Arp, McCarty & Friend, NIST TN 1334 (1998): ln eta in uP (micro-poise).
    const double rho = rho_kgm3 / 1000.0;  // g/cm3
    // Above 300 K the logarithm is held at its 300 K value, which freezes B, C, D and lnEta0.
    const double x = std::log(T <= 300.0 ? T : 300.0);
    const double B = -47.5295259 / x + 87.6799309 - 42.0741589 * x + 8.33128289 * x * x - 0.589252385 * x * x * x;
    const double C = 547.309267 / x - 904.870586 + 431.404928 * x - 81.4504854 * x * x + 5.37008433 * x * x * x;
    const double D = -1684.39324 / x + 3331.08630 - 1632.19172 * x + 308.804413 * x * x - 20.2936367 * x * x * x;
    const double lnEta0 =
        -0.135311743 / x + 1.00347841 + 1.20654649 * x - 0.149564551 * x * x + 0.012520841 * x * x * x;
    const double lnEtaE = rho * B + rho * rho * C + rho * rho * rho * D;
    double uP = std::exp(lnEta0 + lnEtaE);
    if (T > 100.0) {
        const double eta0 = 196.0 * std::pow(T, 0.71938) * std::exp(12.451 / T - 295.67 / (T * T) - 4.1249);
        // Above 100 K only the dilute part is exchanged for eta0; the density-dependent excess,
        // exp(lnEta0 + lnEtaE) - exp(lnEta0), is kept. At zero density the result is then exactly
        // eta0.
        uP += eta0 - std::exp(lnEta0);
    }
    return uP * 1e-7;
}

namespace {
// Shan, Penoncello & Jacobsen (2000): the shared liquid-vapour interpolation.
double shanBlend(double T, double rho_molm3, double gasPart, double C1, double C2, double dG, double rhoL,
                 double maxCritical) {
    constexpr double rhoc = 7.5114, Tc = 299.2793, Ru = 8.31451;
    const double rho = rho_molm3 / 1000.0;  // mol/L
    // The density must stay below rhoL, since this term divides by rhoL - rho and grows without
    // bound near it.
    const double liquid =
        C2 * (rhoL * rhoL) / (rhoL - rho) * std::sqrt(T) * std::exp(rho / (rhoL - rho) * dG / (Ru * T));
    const double chi = rho - rhoc;
    const double tau = T - Tc;
    // Equals maxCritical at the critical point, where both brackets are 2. The offsets enter as
    // plain mol/L and K, so being 1 K away at critical density leaves about 65 %.
    const double critical = 4 * maxCritical / ((std::exp(chi) + std::exp(-chi)) * (std::exp(tau) + std::exp(-tau)));
    // The weights depend on density alone: at rho = 0 the gas part counts fully and the liquid
    // part not at all. The result has the unit of gasPart, so C2 and maxCritical must be given in
    // that unit too.
    return std::pow((rhoL - rho) / rhoL, C1) * gasPart + std::pow(rho / rhoL, C1) * liquid + critical;
}
}  // namespace

double r23Viscosity(double T, double rho_molm3) {
    static constexpr double a[] = {0.4425728, -0.5138403, 0.1547566, -0.02821844, 0.001578286};
    const double lt = std::log(T / 243.91);
    const double omega =
        std::exp(a[0] + a[1] * lt + a[2] * lt * lt + a[3] * lt * lt * lt + a[4] * lt * lt * lt * lt);
    // At T = 243.91 K, lt is 0 and omega is exp(0.4425728), about 1.557, so the gas part is about
    // 12.2 uPa s.
    const double gas = 1.25 * 0.021357 * std::sqrt(70.014 * T) / (0.4278 * 0.4278 * omega);  // uPa s
    return shanBlend(T, rho_molm3, gas, 1.3163, 0.1832, 771.23, 32.174, 3.967) * 1e-6;
}

double r23Conductivity(double T, double rho_molm3) {
    const double gas = -2.5370 + 0.05366 * T;  // mW/(m K)
    // The liquid density limit here, 68.345 mol/L, is a parameter of the conductivity fit and
    // differs from the viscosity's 32.174, so the two sets cannot be interchanged.
    return shanBlend(T, rho_molm3, gas, 0.94215, 0.14914, 2508.58, 68.345, 25.0) * 1e-3;
}

}  // namespace fluidcore::transport::detail
