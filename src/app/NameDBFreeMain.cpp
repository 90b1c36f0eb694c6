#include "model/NameDBFree.h"

int main(int argc, char** argv) {
    return onymix::gui::NameDBFree::main(argc, argv);
}
