/*
 * libnumcore.so: Akima cubic splines through measured points.
 *
 * The desktop program loads this library by absolute path at run time and
 * looks the three routines up by name, so they are plain C exports with
 * fixed argument lists. Reals are IEEE doubles, counts 32-bit ints; every
 * array belongs to the caller.
 *
 * Representation
 *   breakpoints[n]     the x values of the points, sorted ascending.
 *   coefficients[4n]   four coefficients per breakpoint, in power form:
 *                      set i = coefficients[4i .. 4i+3] = c0, c1, c2, c3 and
 *                        s(x) = c0 + c1*d + c2*d^2 + c3*d^3,  d = x - breakpoints[i]
 *                      is the spline on [breakpoints[i], breakpoints[i+1]].
 *                      The last set (i = n-1) is the last interval's cubic
 *                      re-expanded about the last breakpoint, so every set
 *                      starts with the value and the slope at its breakpoint.
 *
 * Slopes follow Akima (1970): with m_k the chord slopes of the sorted points,
 * the slope at point i is
 *   t_i = (|m_{i+1} - m_i| m_{i-1} + |m_{i-1} - m_{i-2}| m_i)
 *         / (|m_{i+1} - m_i| + |m_{i-1} - m_{i-2}|),
 * and when both weights are zero (the equal-weight case: two collinear pairs
 * of chords on either side) t_i is the mean (m_{i-1} + m_i) / 2. The two
 * missing chords at each end come from Akima's end extension, which places
 * the extra points on the parabola through the three end points:
 *   m_{-1} = 2 m_0 - m_1,  m_{-2} = 2 m_{-1} - m_0, and alike at the far end.
 * Each interval is the cubic Hermite piece with the end values and slopes.
 * Consequences: the spline passes through every point, has a continuous first
 * derivative, reproduces straight lines exactly, and three equally spaced
 * points give the parabola through them. Two points give the straight line.
 *
 * All routines are reentrant: no global or static state, no locale use.
 */
#ifndef CALYX_NUMCORE_NUMCORE_H
#define CALYX_NUMCORE_NUMCORE_H

#if defined(CALYX_NUMCORE_BUILDING)
#define NUMCORE_EXPORT __attribute__((visibility("default")))
#else
#define NUMCORE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Fits the Akima spline through n points given in any order.
 *   n               number of points
 *   x[n], y[n]      the points (read only)
 *   breakpoints[n]  out: sorted x values
 *   coefficients[4n] out: see Representation above
 *   status          out:
 *                   0  fitted;
 *                   1  fewer than two points, a null array, a non-finite x or
 *                      y, a spline that does not fit in doubles (overflow),
 *                      or no memory for the work arrays;
 *                   2  two points have equal x (compared as numbers after
 *                      sorting, so 1 and 1.0, or 0 and -0, are equal).
 * On status 1 or 2 breakpoints and coefficients are left exactly as they
 * were. The output arrays may alias the inputs. A null status pointer makes
 * the call do nothing.
 */
NUMCORE_EXPORT void csplakm(int n, const double* x, const double* y, double* breakpoints, double* coefficients,
                            int* status);

/*
 * Value of the spline at x. intervals is n - 1 (the number of points fitted
 * minus one); breakpoints and coefficients are what csplakm wrote.
 * Beyond the last breakpoint the last cubic continues, before the first the
 * first cubic; callers that want a straight line outside the points
 * extrapolate with csplder(1, ...) at the end point themselves.
 * Arrays that were zeroed and never fitted evaluate to 0. A negative
 * interval count or a null array gives NaN.
 */
NUMCORE_EXPORT double csplval(double x, int intervals, const double* breakpoints, const double* coefficients);

/*
 * Derivative of the given order at x: 0 is the value (as csplval), 1 the
 * slope, 2 and 3 the higher derivatives of the piece that holds x (at a
 * breakpoint, the piece to its right; at and beyond the last, the last
 * piece). Orders above 3 give 0; a negative order, a negative interval count
 * or a null array gives NaN.
 */
NUMCORE_EXPORT double csplder(int order, double x, int intervals, const double* breakpoints,
                              const double* coefficients);

/* Pointer types for callers that resolve the routines with dlsym. */
typedef void (*numcore_csplakm_fn)(int, const double*, const double*, double*, double*, int*);
typedef double (*numcore_csplval_fn)(double, int, const double*, const double*);
typedef double (*numcore_csplder_fn)(int, double, int, const double*, const double*);

#ifdef __cplusplus
}
#endif

#endif
