#include "auxiliary/limites/fluid_limits.h"

int main() { return auxiliary::LimitesApp::WinMain(); }
