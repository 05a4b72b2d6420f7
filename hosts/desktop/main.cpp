/*
 * Passes on the arguments without the program's name and returns the result.
 */
#include "hosts/desktop/app.h"

int main(int argc, char** argv) {
    return mg::desktop::run({argv + 1, argv + argc});
}
