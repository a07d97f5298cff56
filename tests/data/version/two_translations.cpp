// A version block with two translations, German first. Only the German table may be used; the
// English one has a Comments entry that the German one lacks.
extern "C" __attribute__((section(".tabulon_version"), used)) const char tabulon_version_block[] =
    "TABULON-VERSION 1\n"
    "FIXED 2.0.0.0\n"
    "TRANSLATION 0407 04B0\n"
    "TRANSLATION 0409 04E4\n"
    "STRING 040904E4 CompanyName=English Company\n"
    "STRING 040904E4 ProductName=English Product\n"
    "STRING 040904E4 Comments=English comment\n"
    "STRING 040704B0 CompanyName=Deutsche Firma\n"
    "STRING 040704B0 ProductName=Deutsches Produkt\n";
