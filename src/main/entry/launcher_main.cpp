// Entry point of the launcher executable.
int main() { return 0; }
