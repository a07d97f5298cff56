// A version block with a string table but no translation.
extern "C" __attribute__((section(".tabulon_version"), used)) const char tabulon_version_block[] =
    "TABULON-VERSION 1\n"
    "FIXED 1.0.0.0\n"
    "STRING 040904E4 CompanyName=Fixture Company\n"
    "STRING 040904E4 ProductName=Fixture Product\n";
