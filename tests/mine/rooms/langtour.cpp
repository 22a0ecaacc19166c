// Prints the book's five lines, then leaves a child behind that writes its pid into the
// file ROOM_PIDFILE names and sleeps 8 s.
#include <cstdlib>
#include <fstream>
#include <iostream>
#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif
using namespace std;

int main()
{
    cout << 0 << endl << "abc" << endl << 'b' << endl << "Zorbanel" << endl << 16 << endl;
#if defined(__unix__) || defined(__APPLE__)
    const char *file = getenv("ROOM_PIDFILE");
    if (file != 0 && fork() == 0)
    {
        {
            ofstream out(file, ios::app);
            out << getpid() << endl;
        }
        sleep(8);
        _exit(0);
    }
    usleep(100000); // the child has written its pid
#endif
    return 0;
}
