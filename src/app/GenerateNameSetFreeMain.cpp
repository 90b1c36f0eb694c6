#include "model/GenerateNameSetFree.h"

int main(int argc, char** argv) {
    return onymix::gui::GenerateNameSetFree::main(argc, argv);
}
