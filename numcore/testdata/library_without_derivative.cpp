// A spline library that loads and fits but has no derivative routine.
extern "C" void csplakm(int, const double*, const double*, double*, double*, int* status) {
    if (status != nullptr)
        *status = 0;
}
extern "C" double csplval(double, int, const double*, const double*) { return 0.0; }
