// The network module: loaded on the first post, so libcurl and TLS stay out of start-up.
#include "form_poster_module.h"

#include "curl_form_poster.h"

extern "C" __attribute__((visibility("default"))) tabulon::FormPoster*
tabulon_create_form_poster() {
    return new tabulon::CurlFormPoster();
}
