// The package-image pointers themselves: null until start-up fetches the images.
#include "engine/package_images.h"

char* TAMRELCORELIB_P_1705937335 = nullptr;
char* IEEE_P_1242562249 = nullptr;
char* IEEE_P_0774719531 = nullptr;
char* IEEE_P_3620187407 = nullptr;
char* TAMRELCORELIB_P_1837083571 = nullptr;
char* IEEE_P_3499444699 = nullptr;
char* TAMRELCORELIB_P_2147798235 = nullptr;
char* STD_STANDARD = nullptr;
char* IEEE_P_2592010699 = nullptr;
char* DOLMIN_P_0947159679 = nullptr;
char* STD_TEXTIO = nullptr;
char* TAMRELCORELIB_P_0914797037 = nullptr;
char* TAMRELCORELIB_P_0558180590 = nullptr;
char* TAMRELCORELIB_P_1433929353 = nullptr;
char* DOLMIN_P_3222816464 = nullptr;
char* TAMRELCORELIB_P_3155556343 = nullptr;
char* IEEE_P_1367372525 = nullptr;
char* IEEE_P_2717149903 = nullptr;
char* TAMRELCORELIB_P_0718376120 = nullptr;
char* TAMRELCORELIB_P_3381355550 = nullptr;
char* IEEE_P_3564397177 = nullptr;
char* TAMRELCORELIB_P_0661866964 = nullptr;
char* TAMRELCORELIB_P_3106367597 = nullptr;
char* TAMRELCORELIB_P_0624651749 = nullptr;
