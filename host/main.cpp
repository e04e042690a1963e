// game-host: the desktop runner.
int main() { return 0; }
