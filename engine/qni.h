// The simulation engine's interface as the compiled units use it.
//
// Every unit is a set of plain functions over data images that the engine builds from the
// unit's data file. The records below are the engine's; a unit reads and writes only the
// fields named here and reaches every record by a constant offset from its image (see the
// generated layout headers). All times are signed 64-bit counts of picoseconds.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- values -----------------------------------------------------------------------------

// std_ulogic encoding: one byte, 0..8.
enum { QNI_U = 0, QNI_X = 1, QNI_0 = 2, QNI_1 = 3, QNI_Z = 4, QNI_W = 5, QNI_L = 6, QNI_H = 7, QNI_DC = 8 };

// Index range of an array value. Element with index i lies direction * (i - left) elements
// from the first one.
typedef struct vector_bounds {
    int32_t left;
    int32_t right;
    int32_t direction;  // +1 ascending (to), -1 descending (downto)
    int32_t length;
} vector_bounds;

typedef enum severity_level {
    severity_note = 0,
    severity_warning = 1,
    severity_error = 2,
    severity_failure = 3
} severity_level;

// ---- image records ----------------------------------------------------------------------

struct qni_signal;    // engine private
struct qni_driver;    // engine private
struct qni_process;   // engine private
struct qni_instance;  // engine private

typedef struct signal_record {
    void* value;  // current (effective) value, leftmost element first; read only
    struct qni_signal* engine;
} signal_record;

typedef struct transaction_record {
    void* value_buffer;  // where the next assigned value is written before scheduling
} transaction_record;

typedef struct driver_record {
    transaction_record* transaction;
    struct qni_driver* engine;
} driver_record;

typedef struct process_record {
    int32_t resume_point;  // 0: start at the top; otherwise the unit's own continuation code
    int32_t reserved;
    struct qni_process* engine;
} process_record;

typedef struct wait_entry {
    int32_t armed;  // 1: the process waits at this point
    int32_t reserved;
    struct qni_process* engine;
} wait_entry;

// Header at the start of every instance and package image.
typedef struct image_header {
    struct qni_instance* instance;
    const char* path_name;  // ":top:child:" form, terminated
    const char* unit_name;
    uint32_t image_size;
    uint32_t kind;  // 0 architecture instance, 1 package
    uint64_t reserved[4];
} image_header;

// ---- types ------------------------------------------------------------------------------

enum qni_type_kind {
    QNI_TYPE_ENUM = 0,     // one byte; std_ulogic, bit, boolean, character and declared enumerations
    QNI_TYPE_INTEGER = 1,  // 32-bit signed
    QNI_TYPE_REAL = 2,     // 64-bit floating point
    QNI_TYPE_TIME = 3,     // 64-bit signed picoseconds
    QNI_TYPE_ARRAY = 4,
    QNI_TYPE_RECORD = 5,
    QNI_TYPE_FILE = 6,
    QNI_TYPE_ACCESS = 7
};

// A type descriptor as it lies in an image (the data file's [[types]]).
typedef struct qni_type {
    int32_t kind;          // qni_type_kind
    int32_t size;          // bytes of one value; 0 for an unconstrained array
    int32_t element_size;  // arrays: bytes of one element
    int32_t constrained;   // arrays: 1 when bounds are fixed
    vector_bounds bounds;  // arrays: index range; scalars: value range (left, right, direction, count)
    const struct qni_type* element;  // arrays and access types: the element (designated) type
    const char* name;
    uint64_t default_value;  // scalars: the leftmost value
    const struct qni_type* const* fields;  // records: field types
    const int32_t* field_offsets;          // records: byte offsets
    int32_t field_count;
    int32_t reserved;
} qni_type;

// ---- tables -----------------------------------------------------------------------------

typedef void (*qni_process_fn)(char* image);
typedef void (*qni_subprogram)(void);  // entries are cast back to their own signature to be called

// A parameter whose value a unit's code is compiled with: an integer, or the position of a
// boolean or enumeration value.
typedef struct qni_folded_parameter {
    const char* name;  // the parameter of the unit's data file
    int32_t value;
} qni_folded_parameter;

// Tables carry no terminator; the header before their first entry lets the engine check a
// table against the data file, and an elaboration call against the subprogram it calls. Build
// tables with engine/tables.h.
typedef struct qni_table_header {
    uint32_t magic;
    uint32_t length;
    // Subprogram tables: each entry's C signature, as engine/tables.h writes it; null for
    // process tables (every process is void(char*)).
    const char* const* signatures;
    // A unit compiled for one parameter set: the parameters folded into its code (`folded_count`
    // of them, null when none). Every instance must be given these values, or elaboration
    // refuses the data file that gives another.
    const qni_folded_parameter* folded;
    uint32_t folded_count;
} qni_table_header;
#define QNI_TABLE_MAGIC 0x51544231u

// ---- registration and run control -------------------------------------------------------

void qni_init_design(int argc, char** argv);
void qni_register_info(void* info);
void qni_register_min_prec_unit(int32_t exponent);
void qni_register_didat(const char* unit_name, const char* data_file_path);
void qni_register_executes(const qni_process_fn* process_table);
void qni_register_subprogram_executes(const qni_subprogram* subprogram_table);
// resolution(package image, driving values, their bounds) -> resolved value
typedef uint8_t (*qni_resolution_fn)(char* image, const uint8_t* values, const vector_bounds* bounds);
void qni_register_resolution_function(int32_t type_number, int32_t kind, qni_resolution_fn fn, int32_t size);
void qni_register_tops(const char* unit_name);
char* qni_get_engine_memory(const char* unit_name);
// 1 when a unit of that name is registered (so its image may be asked for), else 0.
uint8_t qni_unit_is_registered(const char* unit_name);
void qni_register_ieee_std_logic_1164(char* image);
int32_t qni_run_simulation(int argc, char** argv);

// ---- signals, drivers, waits ------------------------------------------------------------

uint8_t qni_signal_has_event(signal_record* signal);
uint8_t qni_signal_has_event_indexed(signal_record* signal, int32_t position, int32_t position_again);
void* qni_signal_last_value(signal_record* signal);
void qni_driver_first_trans_fast(driver_record* driver);
void qni_driver_first_trans_fast_port(driver_record* driver);
void qni_driver_first_trans_delta(driver_record* driver, int32_t first_element, int32_t element_count,
                                  int64_t delay);
void qni_driver_intertial_reject(driver_record* driver, int64_t delay, int64_t reject_limit);
void qni_driver_subsequent_trans_delta(driver_record* driver, int32_t first_element, int32_t element_count,
                                       int64_t delay);
void qni_process_wait(process_record* process, int64_t delay);
int64_t qni_get_sim_current_time(void);

// ---- reports and checks -----------------------------------------------------------------

void qni_set_current_line(int32_t line, const char* source_path);
void qni_report(const char* text, int32_t length, int32_t severity);
void qni_vhdl_check_range_of_index(int32_t left, int32_t right, int32_t direction, int32_t index);
void qni_vhdl_check_range_of_slice(int32_t left, int32_t right, int32_t direction, int32_t slice_left,
                                   int32_t slice_right, int32_t slice_direction);
void qni_size_not_matching(int32_t expected_length, int32_t actual_length, int32_t reserved);
int32_t qni_vhdl_mod(int32_t a, int32_t b);
// a / b truncated toward zero; a division by zero or INTEGER'LOW / -1 ends the run.
int32_t qni_vhdl_div(int32_t a, int32_t b);
int32_t qni_vhdl_pow(int32_t base, int32_t exponent);
// a + b, a - b and a * b of INTEGER; a result outside INTEGER ends the run, naming the operation
// and the value (engine/vhdl_integer.h calls these only then).
int32_t qni_vhdl_add(int32_t a, int32_t b);
int32_t qni_vhdl_sub(int32_t a, int32_t b);
int32_t qni_vhdl_mul(int32_t a, int32_t b);

// ---- memory -----------------------------------------------------------------------------

void* qni_get_transient_memory(int64_t size);
void* qni_get_memory(int64_t size);
void qni_put_memory(int64_t size, void* block);
uint8_t qni_mem_cmp(const void* a, const void* b, int64_t size);
// Operands: a tag ('a' then data pointer and bounds pointer, 'c' then one element as int32),
// repeated, then 'e'. Returns the data in transient memory; out_bounds receives its bounds.
void* qni_base_array_concat(void* reserved, vector_bounds* out_bounds, const qni_type* result_type, ...);

#ifdef __cplusplus
}
#endif
