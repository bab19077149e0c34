#include <cstdio>

int main() {
    std::puts("berrycafe: starting");
    return 0;
}
