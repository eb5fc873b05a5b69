// Does nothing: the floor of a one-shot conversion's time, a C++ program's
// start and end alone.
int main() {}
