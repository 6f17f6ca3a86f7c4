// The support package's message builders: a report line composed with the standard text I/O
// WRITE operations in a local LINE, reported once, then freed.
#include <cstring>

#include "engine/qni_services.h"
#include "primitives/support/primitive_support_package.h"
#include "primitives/support/support_internal.h"

using namespace nelto::primitives::support_detail;

namespace {

constexpr uint8_t kRight = 0;  // JUSTIFIED
// A field width of 0 makes each TEXTIO WRITE use exactly the characters of the value, with no
// padding, so the parts of a message run together as written.
constexpr int32_t kNoField = 0;
// The unit argument of the time WRITE, counted in steps of the time resolution; at the 1 ps
// resolution this file assumes, times print in nanoseconds.
constexpr int64_t kNanosecond = 1000;
// ASCII line feed; it ends the time heading and follows the '.' after a value, so one report spans
// several lines.
constexpr uint8_t kLineFeed = 10;

// A local LINE variable of one builder, with the context that every WRITE passes on.
struct message_line {
    // Passed unchanged to every TEXTIO WRITE on this line.
    void* context;
    // Value-initialized to null. A builder that writes nothing leaves it null, and report_and_end
    // then sends no report.
    access_object line{};

    void write(const uint8_t* data, const vector_bounds* bounds) {
        // WRITE gets a copy of the string, as a value parameter.
        const int32_t n = bounds->length > 0 ? bounds->length : 0;
        // Lengths of null ranges are clamped to 0, which still gets a transient buffer but copies
        // nothing. The original bounds are passed with the copy.
        auto* copy = static_cast<uint8_t*>(qni_get_transient_memory(n));
        if (n > 0) std::memcpy(copy, data, std::size_t(n));
        std_textio_write7(STD_TEXTIO, context, &line, copy, bounds, kRight, kNoField);
    }
    void write(const text_value& text) { write(text.data, &text.bounds); }
    void write_integer(int32_t value) { std_textio_write5(STD_TEXTIO, context, &line, value, kRight, kNoField); }
    // A DIGITS argument of 0 makes TEXTIO write the real in exponential form.
    void write_real(double value) { std_textio_write6(STD_TEXTIO, context, &line, value, kRight, kNoField, 0); }
    void write_boolean(uint8_t value) { std_textio_write3(STD_TEXTIO, context, &line, value, kRight, kNoField); }
    void write_character(uint8_t value) { std_textio_write4(STD_TEXTIO, context, &line, value, kRight, kNoField); }
    void write_time_ns(int64_t value) {
        std_textio_write8(STD_TEXTIO, context, &line, value, kRight, kNoField, kNanosecond);
    }

    // Reports what was written, then deallocates and ends the variable.
    void report_and_end(int32_t severity) {
        // A line that was never written to is still null, so a report is issued only when at least
        // one WRITE ran. The variable is deleted on both paths.
        if (!qni_access_variable_is_null(&line)) {
            const access_value* text = qni_access_variable_all(&line);
            // The report is issued before the deallocation, while text still points at the line's
            // storage.
            qni_report(reinterpret_cast<const char*>(text->data), text->bounds->length, severity);
            qni_access_variable_deallocate(&line);
        }
        qni_access_variable_delete(&line);
    }
};

// The four fixed texts of one parameter-value builder.
struct parameter_texts {
    // Image offsets of the constant texts. Their lengths, 15, 4, 10 and 12, are fixed in
    // write_parameter_heading, so every set passed in must have texts of exactly those lengths.
    std::size_t t1, t2, t3, t4;
};

// Pairs a string with its bounds, so the builders can pass each text as one argument.
struct string_arg {
    const uint8_t* data;
    const vector_bounds* bounds;
};

// Writes the message up to the value: heading, t1, parameter name, t2, unit name, t3,
// instance name, t4.
void write_parameter_heading(char* image, message_line& m, const parameter_texts& texts, string_arg heading,
                             string_arg parameter_name, string_arg unit_name, string_arg instance_name) {
    // Only the fixed texts separate the caller's strings: 15 + 4 + 10 + 12 = 41 fixed characters
    // lie between the heading and the value.
    m.write(heading.data, heading.bounds);
    m.write(text_constant(image, texts.t1, 15));
    m.write(parameter_name.data, parameter_name.bounds);
    m.write(text_constant(image, texts.t2, 4));
    m.write(unit_name.data, unit_name.bounds);
    m.write(text_constant(image, texts.t3, 10));
    m.write(instance_name.data, instance_name.bounds);
    m.write(text_constant(image, texts.t4, 12));
}

// Writes the value unit, then '.' and a line feed.
void write_value_end(char* image, message_line& m, string_arg value_unit) {
    m.write(value_unit.data, value_unit.bounds);
    text_value stop{};
    // Builds the two-character string '.' followed by a line feed. Each element is tagged 'c', and
    // the list ends with 'e'.
    stop.data = static_cast<const uint8_t*>(qni_base_array_concat(
        nullptr, &stop.bounds, type_at(image, L::type_text_string), 'c', int32_t('.'), 'c', int32_t(kLineFeed), 'e'));
    m.write(stop);
}

// One parameter-value report: the heading, the value, the value unit, '.', LF, the expected
// text, the expected value(s), the value unit again and the closing text. The value and the
// expected value(s) are written as the report's kind says.
template <class WriteValue, class WriteExpected>
void report_parameter_value(char* image, void* context, const parameter_texts& texts, string_arg heading,
                            string_arg parameter_name, string_arg unit_name, string_arg instance_name,
                            WriteValue write_value, string_arg value_unit, string_arg expected_text,
                            WriteExpected write_expected, string_arg closing_text, uint8_t severity) {
    message_line m{context};
    write_parameter_heading(image, m, texts, heading, parameter_name, unit_name, instance_name);
    // write_value decides the form of the value: a string, an integer, a boolean or a real, as
    // each exported builder passes in.
    write_value(m);
    write_value_end(image, m, value_unit);
    m.write(expected_text.data, expected_text.bounds);
    write_expected(m);
    // The same value unit argument is written twice: after the value and after the expected
    // value(s).
    m.write(value_unit.data, value_unit.bounds);
    m.write(closing_text.data, closing_text.bounds);
    // All parts go out as one report with the caller's severity, and then the line is freed.
    m.report_and_end(severity);
}

// The texts of one kind of report_time_address_message (kinds 0 and 1 share the shape).
struct address_texts {
    // Image offsets of the seven texts. Their lengths, 2, 20, 1, 33, 7, 68 and 91, are fixed at
    // the call sites, so the sets for kinds 0 and 1 must match them.
    std::size_t separator, time, stop, read, hex, collided, advice;
};

// ceil(length / 4), the hexadecimal digits of an address.
int32_t hex_digits(const vector_bounds* bounds) {
    const int32_t length = bounds->length > 0 ? bounds->length : 0;
    // Negative lengths count as 0. Example: a 10-bit address gives 10 / 4 = 2, plus 1 for the
    // remainder of 2, so 3 digits; 8 bits give exactly 2.
    return length / 4 + (length % 4 > 0 ? 1 : 0);
}

void write_hex(char* image, message_line& m, const uint8_t* address, const vector_bounds* bounds) {
    text_value hex{};
    // The package's conversion procedure receives the address and the digit count, returns the
    // text, and fills hex.bounds for it.
    hex.data = dolmin_p_3222816464_sub_3342225202_279109243(image, &hex.bounds, address, bounds, hex_digits(bounds));
    m.write(hex);
}

void write_time_heading(char* image, message_line& m, string_arg name1, string_arg name2, string_arg name3,
                        std::size_t separator, std::size_t time, std::size_t stop, int64_t now) {
    // name1 and name2 are written back to back; only the 2-character separator text comes between
    // name2 and name3.
    m.write(name1.data, name1.bounds);
    m.write(name2.data, name2.bounds);
    m.write(text_constant(image, separator, 2));
    m.write(name3.data, name3.bounds);
    m.write(text_constant(image, time, 20));
    // The time is written with the nanosecond unit. The 1-character stop text and a line feed then
    // end the heading.
    m.write_time_ns(now);
    m.write(text_constant(image, stop, 1));
    m.write_character(kLineFeed);
}

}  // namespace

extern "C" {

void dolmin_p_3222816464_sub_3472237771_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    const uint8_t* value, const vector_bounds* value_bounds, const uint8_t* value_unit,
    const vector_bounds* value_unit_bounds, const uint8_t* expected_text, const vector_bounds* expected_text_bounds,
    const uint8_t* expected_values, const vector_bounds* expected_values_bounds, const uint8_t* closing_text,
    const vector_bounds* closing_text_bounds, uint8_t severity) {
    // The value and the expected values are both written as strings.
    report_parameter_value(
        image, context, {L::const_pv_string_t1, L::const_pv_string_t2, L::const_pv_string_t3, L::const_pv_string_t4},
        {heading, heading_bounds}, {parameter_name, parameter_name_bounds}, {unit_name, unit_name_bounds},
        {instance_name, instance_name_bounds}, [&](message_line& m) { m.write(value, value_bounds); },
        {value_unit, value_unit_bounds}, {expected_text, expected_text_bounds},
        [&](message_line& m) { m.write(expected_values, expected_values_bounds); }, {closing_text, closing_text_bounds},
        severity);
}

void dolmin_p_3222816464_sub_2797092198_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    int32_t value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, int32_t expected_value, const uint8_t* closing_text,
    const vector_bounds* closing_text_bounds, uint8_t severity) {
    // The value and the single expected value are both written as integers. This is the only
    // builder whose expected part is not a string.
    report_parameter_value(
        image, context, {L::const_pv_pair_t1, L::const_pv_pair_t2, L::const_pv_pair_t3, L::const_pv_pair_t4},
        {heading, heading_bounds}, {parameter_name, parameter_name_bounds}, {unit_name, unit_name_bounds},
        {instance_name, instance_name_bounds}, [&](message_line& m) { m.write_integer(value); },
        {value_unit, value_unit_bounds}, {expected_text, expected_text_bounds},
        [&](message_line& m) { m.write_integer(expected_value); }, {closing_text, closing_text_bounds}, severity);
}

void dolmin_p_3222816464_sub_2926893151_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    uint8_t value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, const uint8_t* expected_values,
    const vector_bounds* expected_values_bounds, const uint8_t* closing_text, const vector_bounds* closing_text_bounds,
    uint8_t severity) {
    // The value is written as a boolean and the expected values as a string.
    report_parameter_value(
        image, context,
        {L::const_pv_boolean_t1, L::const_pv_boolean_t2, L::const_pv_boolean_t3, L::const_pv_boolean_t4},
        {heading, heading_bounds}, {parameter_name, parameter_name_bounds}, {unit_name, unit_name_bounds},
        {instance_name, instance_name_bounds}, [&](message_line& m) { m.write_boolean(value); },
        {value_unit, value_unit_bounds}, {expected_text, expected_text_bounds},
        [&](message_line& m) { m.write(expected_values, expected_values_bounds); }, {closing_text, closing_text_bounds},
        severity);
}

void dolmin_p_3222816464_sub_2788155168_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    int32_t value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, const uint8_t* expected_values,
    const vector_bounds* expected_values_bounds, const uint8_t* closing_text, const vector_bounds* closing_text_bounds,
    uint8_t severity) {
    // The value is written as an integer and the expected values as a string.
    report_parameter_value(
        image, context,
        {L::const_pv_integer_t1, L::const_pv_integer_t2, L::const_pv_integer_t3, L::const_pv_integer_t4},
        {heading, heading_bounds}, {parameter_name, parameter_name_bounds}, {unit_name, unit_name_bounds},
        {instance_name, instance_name_bounds}, [&](message_line& m) { m.write_integer(value); },
        {value_unit, value_unit_bounds}, {expected_text, expected_text_bounds},
        [&](message_line& m) { m.write(expected_values, expected_values_bounds); }, {closing_text, closing_text_bounds},
        severity);
}

void dolmin_p_3222816464_sub_2550509707_279109243(
    char* image, void* context, const uint8_t* heading, const vector_bounds* heading_bounds,
    const uint8_t* parameter_name, const vector_bounds* parameter_name_bounds, const uint8_t* unit_name,
    const vector_bounds* unit_name_bounds, const uint8_t* instance_name, const vector_bounds* instance_name_bounds,
    double value, const uint8_t* value_unit, const vector_bounds* value_unit_bounds, const uint8_t* expected_text,
    const vector_bounds* expected_text_bounds, const uint8_t* expected_values,
    const vector_bounds* expected_values_bounds, const uint8_t* closing_text, const vector_bounds* closing_text_bounds,
    uint8_t severity) {
    // The value is written as a real in exponential form and the expected values as a string.
    report_parameter_value(
        image, context, {L::const_pv_real_t1, L::const_pv_real_t2, L::const_pv_real_t3, L::const_pv_real_t4},
        {heading, heading_bounds}, {parameter_name, parameter_name_bounds}, {unit_name, unit_name_bounds},
        {instance_name, instance_name_bounds}, [&](message_line& m) { m.write_real(value); },
        {value_unit, value_unit_bounds}, {expected_text, expected_text_bounds},
        [&](message_line& m) { m.write(expected_values, expected_values_bounds); }, {closing_text, closing_text_bounds},
        severity);
}

void dolmin_p_3222816464_sub_3573479399_279109243(char* image, void* context, const uint8_t* name1,
                                                  const vector_bounds* name1_bounds, const uint8_t* name2,
                                                  const vector_bounds* name2_bounds, const uint8_t* name3,
                                                  const vector_bounds* name3_bounds, uint8_t kind,
                                                  const uint8_t* address1, const vector_bounds* address1_bounds,
                                                  const uint8_t* address2, const vector_bounds* address2_bounds,
                                                  uint8_t severity) {
    // The time is read once, before any text is built, so every kind reports the same instant.
    const int64_t now = qni_get_sim_current_time();
    message_line m{context};
    const string_arg n1{name1, name1_bounds}, n2{name2, name2_bounds}, n3{name3, name3_bounds};
    // Kinds 0 and 1 differ only in their text set and in which address is shown: kind 0 shows
    // address1, kind 1 shows address2. Kind 2 shows both. Any other kind writes nothing, so no
    // report is issued.
    if (kind == 0 || kind == 1) {
        const address_texts t =
            kind == 0 ? address_texts{L::const_ta0_separator, L::const_ta0_time, L::const_ta0_stop, L::const_ta0_read,
                                      L::const_ta0_hex, L::const_ta0_collided, L::const_ta0_advice}
                      : address_texts{L::const_ta1_separator, L::const_ta1_time, L::const_ta1_stop, L::const_ta1_read,
                                      L::const_ta1_hex, L::const_ta1_collided, L::const_ta1_advice};
        write_time_heading(image, m, n1, n2, n3, t.separator, t.time, t.stop, now);
        m.write(text_constant(image, t.read, 33));
        if (kind == 0) write_hex(image, m, address1, address1_bounds);
        else write_hex(image, m, address2, address2_bounds);
        m.write(text_constant(image, t.hex, 7));
        m.write(text_constant(image, t.collided, 68));
        m.write(text_constant(image, t.advice, 91));
    } else if (kind == 2) {
        write_time_heading(image, m, n1, n2, n3, L::const_ta2_separator, L::const_ta2_time, L::const_ta2_stop, now);
        m.write(text_constant(image, L::const_ta2_both, 95));
        m.write(text_constant(image, L::const_ta2_port_a, 53));
        // address1 follows the port A text and address2 the port B text, and each is followed by
        // its own 7-character text.
        write_hex(image, m, address1, address1_bounds);
        m.write(text_constant(image, L::const_ta2_hex_a, 7));
        m.write(text_constant(image, L::const_ta2_port_b, 31));
        write_hex(image, m, address2, address2_bounds);
        m.write(text_constant(image, L::const_ta2_hex_b, 7));
        m.write(text_constant(image, L::const_ta2_closing, 23));
    }
    // Called for every kind, so the local line is always deleted, even when nothing was written.
    m.report_and_end(severity);
}

void dolmin_p_3222816464_sub_415948829_279109243(char* image, void* context, const uint8_t* text,
                                                 const vector_bounds* text_bounds) {
    message_line m{context};
    const int64_t one_picosecond = 1;  // a time of 1 ps at the program's resolution
    if (one_picosecond == 0) {
        m.write(text_constant(image, L::const_sv_t1, 30));
        m.write(text_constant(image, L::const_sv_t2, 59));
        m.write(text_constant(image, L::const_sv_t3, 26));
        m.write(text, text_bounds);
        m.write(text_constant(image, L::const_sv_t4, 57));
        m.report_and_end(severity_error);
        return;
    }
    // On this path the line was never written to, so it is only deleted, with no report.
    qni_access_variable_delete(&m.line);
}

}  // extern "C"
