// The browser build's entry. The program's main (main.cpp, built here under
// the name verimont_program_main) may return long after the page's first
// call into it, once Asyncify has suspended and resumed it; its status then
// reaches nobody. Ending with exit() makes the status the run's exit status
// (the page's onExit, Node's process status) in every case.
#include <cstdlib>

int verimont_program_main(int argc, char** argv);

int main(int argc, char** argv)
{
    std::exit(verimont_program_main(argc, argv));
}
