// A shared object without a version block.
extern "C" int tabulon_fixture_without_version_block() {
    return 0;
}
