// STUB: the window program (to be written).
#include <cstdio>

int main() {
    std::puts("not yet");
    return 0;
}
