// Placeholder translation unit until the planning library's sources arrive.
namespace dremo {
int library_version() { return 1; }
}
