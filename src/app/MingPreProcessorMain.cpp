#include "tools/MingPreProcessor.h"

int main(int argc, char** argv) {
    return onymix::gui::MingPreProcessor::main(argc, argv);
}
