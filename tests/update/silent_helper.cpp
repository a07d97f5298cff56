// A stand-in for a signature helper that ends well without reading its request or saying a word.
int main() {
    return 0;
}
