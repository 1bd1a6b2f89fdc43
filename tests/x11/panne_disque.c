/* A disk that refuses the station's log, for the X tests, loaded into the program with LD_PRELOAD:
 * the program itself has no way to make a write fail. While the file named by TERVANE_PANNE_DISQUE
 * holds
 *   "sync"   fdatasync() on a file whose name ends in ".log" fails with EIO (the bytes went to the
 *            kernel, the disk answered an I/O error);
 *   "plein"  write() to such a file fails with ENOSPC (a full disk);
 * anything else, or no file, lets every call through. The standard streams are never refused (the
 * test keeps the program's messages in a file of its own). Each refusal adds a line to that file's
 * name followed by ".refus", so that the test knows the program met it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The word the control file holds ("" when none). */
static void mode_panne(char *mot, size_t taille)
{
    mot[0] = '\0';
    const char *controle = getenv("TERVANE_PANNE_DISQUE");
    if (!controle || !*controle)
        return;
    int fd = open(controle, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ssize_t n = read(fd, mot, taille - 1);
    close(fd);
    mot[n > 0 ? n : 0] = '\0';
    mot[strcspn(mot, "\r\n ")] = '\0';
}

/* True when fd is a regular file whose name ends in ".log", other than the standard streams. */
static int fichier_log(int fd)
{
    struct stat etat;
    if (fd <= 2 || fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode))
        return 0;
    char lien[64], nom[4096];
    snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(lien, nom, sizeof nom - 1);
    if (n < 4)
        return 0;
    nom[n] = '\0';
    return strcmp(nom + n - 4, ".log") == 0;
}

/* Refuses the call when the control file holds `mot` and fd is the log; notes the refusal. */
static int refuser(int fd, const char *mot)
{
    if (!fichier_log(fd))
        return 0;
    char actuel[16];
    mode_panne(actuel, sizeof actuel);
    if (strcmp(actuel, mot) != 0)
        return 0;
    char note[4096];
    snprintf(note, sizeof note, "%s.refus", getenv("TERVANE_PANNE_DISQUE"));
    int f = open(note, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (f >= 0) {
        dprintf(f, "%s\n", mot);
        close(f);
    }
    return 1;
}

ssize_t write(int fd, const void *octets, size_t taille)
{
    static ssize_t (*suivant)(int, const void *, size_t);
    if (!suivant)
        suivant = (ssize_t(*)(int, const void *, size_t))dlsym(RTLD_NEXT, "write");
    if (refuser(fd, "plein")) {
        errno = ENOSPC;
        return -1;
    }
    return suivant(fd, octets, taille);
}

int fdatasync(int fd)
{
    static int (*suivant)(int);
    if (!suivant)
        suivant = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    if (refuser(fd, "sync")) {
        errno = EIO;
        return -1;
    }
    return suivant(fd);
}
