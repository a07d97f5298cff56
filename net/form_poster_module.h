#pragma once

namespace tabulon {

class FormPoster;

// The entry point of the network module: a new poster owned by the caller. Posters from the
// module throw only std::runtime_error and UntrustedServerError, whose types both sides share.
using CreateFormPosterFunction = FormPoster* (*)();
inline constexpr const char* kCreateFormPosterSymbol = "tabulon_create_form_poster";

} // namespace tabulon
