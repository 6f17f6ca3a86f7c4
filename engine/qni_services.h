// Engine services beyond the core interface of qni.h: access values, file variables and the
// standard text I/O natives, value images and path names, run-time types, variable helpers, and
// the two std_logic_unsigned comparisons that processes call directly.
//
// Conventions (as in qni.h): an array argument is (data, const vector_bounds*); enumeration
// values (BOOLEAN, CHARACTER, SIDE, FILE_OPEN_KIND, ...) are one byte; INTEGER and WIDTH are
// 32-bit; TIME is a 64-bit count of picoseconds. Procedures of std.textio take the package image
// and the caller's context (the calling process's process_record, or 0 from a function) first.
#pragma once

#include "engine/qni.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---- access values ----------------------------------------------------------------------

// The designated object of an access value, as qni_access_variable_all yields it. The engine's
// access values designate one-dimensional arrays of one-byte elements (the text I/O LINE, an
// access to STRING). A model reads only `data` (byte 56) and `bounds` (byte 64), and fetches them
// anew after every operation that may change the line (READ, WRITE, READLINE, DEALLOCATE).
typedef struct access_value {
    uint64_t magic;               // engine bookkeeping: marks a live block
    int64_t capacity;             // engine bookkeeping: bytes of storage after this record
    uint64_t reserved[5];
    uint8_t* data;                // the designated array's first element (leftmost)
    vector_bounds* bounds;        // its index range; a LINE is always indexed 1 to length
    vector_bounds bounds_storage;  // what `bounds` points to
} access_value;

// An access variable: one pointer, null when its bytes are all zero (which is how the engine
// creates it). Only the functions below and the text I/O natives change it.
typedef struct access_object {
    access_value* designated;
} access_object;

// The designated object. A null access value is an error: it is reported (severity error) and
// an empty string (bounds 1 to 0) is returned, so the caller never reads through null.
access_value* qni_access_variable_all(access_object* variable);
uint8_t qni_access_variable_is_null(const access_object* variable);
// DEALLOCATE: frees the designated object and leaves the variable null.
void qni_access_variable_deallocate(access_object* variable);
// Ends a variable (a subprogram's local on its return path): frees what it still designates.
void qni_access_variable_delete(access_object* variable);

// ---- file variables ---------------------------------------------------------------------

// A file variable of a text file. Created unopened; a handle stays valid until deleted.
typedef struct file_object file_object;

// The call sites pass (0, logical name, the TEXT file type, 0, 0, 1); the logical name (the
// VHDL object's name, NUL-terminated) is kept for messages, the other arguments are accepted
// as given.
file_object* qni_create_file_variable_in_buffer(void* reserved, const char* logical_name, const qni_type* file_type,
                                                int32_t reserved_a, int32_t reserved_b, int32_t reserved_c);
// Ends a file variable; an open file is closed first. A null handle is ignored.
void qni_delete_file_variable(file_object* file);

// FILE_OPEN_KIND and FILE_OPEN_STATUS of std.standard.
enum { QNI_READ_MODE = 0, QNI_WRITE_MODE = 1, QNI_APPEND_MODE = 2 };
enum { QNI_OPEN_OK = 0, QNI_STATUS_ERROR = 1, QNI_NAME_ERROR = 2, QNI_MODE_ERROR = 3 };

// ---- std.textio natives -----------------------------------------------------------------

// FILE_OPEN(status, f, name, kind): the name is used as the path exactly as given. Returns
// status_error for a file already open, name_error for a file that cannot be opened (missing,
// a directory, a name holding a NUL character, an empty name), mode_error for an unknown kind.
uint8_t std_textio_file_open2(file_object* file, const uint8_t* name, const vector_bounds* name_bounds,
                              uint8_t open_kind);
// FILE_CLOSE: a no-op on a file that is not open.
void std_textio_file_close(file_object* file);
// ENDFILE: true at the end of a file open for reading. On a file not open for reading it
// reports an error and returns true, so that a reading loop ends.
uint8_t std_textio_endfile(file_object* file);

// READLINE: the line variable designates the next line, without its line terminator (a LF,
// or CR LF); the object it designated before is deallocated. Reading past the end of the file
// or from a file not open for reading reports an error and leaves the variable null.
void std_textio_readline(char* image, void* caller_context, file_object* file, access_object* line);
// WRITELINE: writes the line and a LF; the variable then designates an empty string.
void std_textio_writeline(char* image, void* caller_context, file_object* file, access_object* line);

// READ(L, CHARACTER) without GOOD: an empty or null line is an error (reported; value kept).
void std_textio_read8(char* image, void* caller_context, access_object* line, uint8_t* value);
// READ(L, STRING, GOOD): reads exactly value'length characters; when fewer are left, GOOD is
// false and neither the line nor the value changes.
void std_textio_read13(char* image, void* caller_context, access_object* line, uint8_t* value,
                       const vector_bounds* value_bounds, uint8_t* good);

// WRITE(L, value, JUSTIFIED, FIELD[, DIGITS | UNIT]). JUSTIFIED: 0 right, 1 left. A FIELD
// longer than the value's text pads it with blanks on the other side. A null line is created.
void std_textio_write2(char* image, void* caller_context, access_object* line, const uint8_t* value,
                       const vector_bounds* value_bounds, uint8_t justified, int32_t field);  // BIT_VECTOR
void std_textio_write3(char* image, void* caller_context, access_object* line, uint8_t value, uint8_t justified,
                       int32_t field);  // BOOLEAN: "TRUE" / "FALSE"
void std_textio_write4(char* image, void* caller_context, access_object* line, uint8_t value, uint8_t justified,
                       int32_t field);  // CHARACTER
void std_textio_write5(char* image, void* caller_context, access_object* line, int32_t value, uint8_t justified,
                       int32_t field);  // INTEGER
// REAL: DIGITS 0 writes the standard form "d.dddddde+xx"; DIGITS n > 0 writes n decimals.
void std_textio_write6(char* image, void* caller_context, access_object* line, double value, uint8_t justified,
                       int32_t field, int32_t digits);
void std_textio_write7(char* image, void* caller_context, access_object* line, const uint8_t* value,
                       const vector_bounds* value_bounds, uint8_t justified, int32_t field);  // STRING
// TIME: the value as a multiple of UNIT (ps), fraction only when needed, then a blank and the
// unit's name: "5 ns", "5.5 ns", "-12 ps". UNIT must be one of ps, ns, us, ms, sec, min, hr.
void std_textio_write8(char* image, void* caller_context, access_object* line, int64_t value, uint8_t justified,
                       int32_t field, int64_t unit);

// ---- images and path names ----------------------------------------------------------------

// A value copied into transient memory, for qni_string_variable_get_image.
void* qni_int_to_mem(int32_t value);
void* qni_char_to_mem(uint8_t value);
// T'IMAGE of the value that `value` points to, in transient memory; `bounds` receives
// (1 to length). INTEGER types (any range): the decimal text, '-' before a negative value.
// BOOLEAN (an enumeration type named "boolean"): "false" / "true". Another type is an error
// (reported) and gives the empty string.
uint8_t* qni_string_variable_get_image(vector_bounds* bounds, const qni_type* type, const void* value);
// The instance's path name (":top:child:"), copied into transient memory, bounds (1 to n).
// `kind` is what the call sites pass (101); it is not interpreted.
uint8_t* qni_string_variable_get_path_name(int32_t kind, vector_bounds* bounds, const char* image);

// ---- run-time types -----------------------------------------------------------------------

// Writes the type's default value into `storage`: a scalar's default_value bytes, an array's
// element default in every element (an unconstrained array takes its length from `bounds`),
// a record's fields in turn, a null file or access value.
void qni_type_set_default_value(const qni_type* type, void* storage, const vector_bounds* bounds);
// Builds, in the caller's `storage`, an unconstrained one-dimensional array type of `element`
// indexed by `index_type`. Returns storage.
qni_type* qni_create_unconstr_array_type(qni_type* storage, const char* name, const qni_type* element,
                                         int32_t dimensions, const qni_type* index_type);
// Builds, in `storage`, the subtype of the array type `base` constrained to `bounds`; the
// caller reads the subtype's bounds and size from it. `kind` is what the call sites pass
// (2 or 23); a subtype of kind 2 must be deleted before its subprogram returns (the engine
// counts them and reports one still held). Returns storage.
qni_type* qni_create_subtype(qni_type* storage, const char* name, const qni_type* base, const vector_bounds* bounds,
                             int32_t kind);
// Ends a type built in caller storage; kind 2 ends a subtype built with kind 2, once (deleting
// one that is not live ends the run).
void qni_delete_type(qni_type* type, int32_t kind);
// The descriptor of field `field` (from 0) of a record type; a bad type or field ends the run.
const qni_type* qni_record_get_element_type(const qni_type* record_type, int32_t field);

// ---- variables ----------------------------------------------------------------------------

// Called after a store through a by-reference argument; nothing to do.
void qni_variable_act(void* storage);
// `count` copies of the `element_size` bytes at `element`, from `destination` on; `element`
// may be `destination` itself (its first element is then repeated).
void qni_mem_set_data(void* destination, const void* element, int64_t element_size, int64_t count);
// `count` 32-bit integers at `destination`, each set to `value`.
void qni_mem_set_int(int32_t* destination, int32_t value, int64_t count);

// ---- std_logic_unsigned natives -----------------------------------------------------------

// "=" and ">" of std_logic_unsigned on two vectors read as unsigned numbers (the shorter one
// zero-extended), given the std_logic_unsigned image. A metavalue operand warns and compares
// as all 'X' ("=" of two such operands is true, ">" is false).
uint8_t ieee_std_logic_unsigned_equal_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                const uint8_t* r, const vector_bounds* r_bounds);
uint8_t ieee_std_logic_unsigned_greater_stdv_stdv(char* image, const uint8_t* l, const vector_bounds* l_bounds,
                                                  const uint8_t* r, const vector_bounds* r_bounds);

#ifdef __cplusplus
}

static_assert(offsetof(access_value, data) == 56, "models read the line's data pointer at byte 56");
static_assert(offsetof(access_value, bounds) == 64, "models read the line's bounds pointer at byte 64");
static_assert(sizeof(access_object) == sizeof(void*), "an access variable is one pointer");
#endif
