// Writes the README pictures (to be written).
int main() { return 0; }
