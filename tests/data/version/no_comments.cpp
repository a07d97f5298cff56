// A version block whose string table has every entry but Comments.
extern "C" __attribute__((section(".tabulon_version"), used)) const char tabulon_version_block[] =
    "TABULON-VERSION 1\n"
    "FIXED 1.2.3.4\n"
    "TRANSLATION 0409 04E4\n"
    "STRING 040904E4 CompanyName=Fixture Company\n"
    "STRING 040904E4 FileDescription=Fixture without comments\n"
    "STRING 040904E4 FileVersion=1.2.3.4\n"
    "STRING 040904E4 InternalName=nocomments\n"
    "STRING 040904E4 LegalCopyright=Copyright (C) Fixture\n"
    "STRING 040904E4 LegalTrademarks=Fixture(TM)\n"
    "STRING 040904E4 OriginalFileName=nocomments.so\n"
    "STRING 040904E4 ProductName=Fixture Product\n"
    "STRING 040904E4 ProductVersion=1.2\n"
    "STRING 040904E4 PrivateBuild=private=yes\n"
    "STRING 040904E4 SpecialBuild=special\n";
