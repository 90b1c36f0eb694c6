#include "io/CryptStream.h"

int main(int argc, char** argv) {
    return onymix::gui::CryptStream::main(argc, argv);
}
