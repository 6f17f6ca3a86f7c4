// Transactions on a resolved 16-element vector with two wide drivers, against a reference
// model of the drivers written from the language's rules: every element has its own driving
// value and its own projected waveform (transport deletion, inertial rejection, waveform
// elements), the net is resolved element by element, and a process waiting on the vector sees,
// in every cycle it runs, which elements had an event, their values and their last values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/script_unit.h"

using namespace fixture;
using nelto::testbench::ns;
using nelto::testbench::TestBench;

namespace {

constexpr int kWidth = 16;
constexpr int64_t kStep = 1 * ns;

const char* kBus = R"d(format = 1
unit = "fx_vbus"
kind = "architecture"
source = "fx_vbus.vhd"
[[signals]]
name = "v"
type = "std_logic_vector(15 downto 0)"
initial = "0000000000000000"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "v" }]
[[processes]]
name = "p1"
waits = []
drivers = [{ target = "v" }]
[[processes]]
name = "watch"
waits = [["v"]]
drivers = []
)d";

// One assignment a driver makes at the start of a step. Kinds: 'w' the whole vector at zero
// delay (qni_driver_first_trans_fast), 't' transport from position `first`, 'i' the same
// followed by an inertial rejection with `reject`, 's' a further waveform element.
struct Op {
    int step;
    int driver;
    char kind;
    int first;
    std::string values;  // std_logic characters, position `first` first
    int64_t delay = 0;
    int64_t reject = 0;
};

// What the waiting process sees in a cycle with an event on the vector.
struct Seen {
    int64_t time;
    uint64_t delta;
    std::string events;  // '1' at each position with an event
    std::string value;
    std::string last_value;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "@" << s.time << "+" << s.delta << " events " << s.events << " value " << s.value << " last "
               << s.last_value;
}

std::string logic_text(const uint8_t* bytes) {
    std::string text;
    for (int p = 0; p < kWidth; ++p) text += "UX01ZWLH-"[bytes[p]];
    return text;
}

// ---- the reference ----------------------------------------------------------------------

struct Pending {
    int64_t time;
    uint8_t value;
};

struct ReferenceDriver {
    std::array<uint8_t, kWidth> driving{};
    std::array<std::vector<Pending>, kWidth> waveform;
    int last_first = 0, last_count = 0;
    int64_t last_time = 0;

    void transport(int e, int64_t time, uint8_t value) {
        auto& w = waveform[size_t(e)];
        std::erase_if(w, [&](const Pending& p) { return p.time >= time; });
        w.push_back({time, value});
    }
    // The new transaction stays, and so do those before the rejection window and the run of
    // transactions right before the new one that carry its value.
    void reject(int e, int64_t window_start) {
        auto& w = waveform[size_t(e)];
        const size_t n = w.size();
        size_t run_start = n - 1;
        while (run_start > 0 && w[run_start - 1].time >= window_start && w[run_start - 1].value == w[n - 1].value)
            --run_start;
        std::vector<Pending> kept;
        for (size_t i = 0; i < n; ++i)
            if (w[i].time < window_start || i >= run_start) kept.push_back(w[i]);
        w = kept;
    }
    void assign(const Op& op, int64_t now) {
        const int count = op.kind == 'w' ? kWidth : int(op.values.size());
        const int first = op.kind == 'w' ? 0 : op.first;
        const int64_t time = now + op.delay;
        for (int j = 0; j < count; ++j) {
            const uint8_t value = logic(op.values[size_t(j)]);
            if (op.kind == 's') waveform[size_t(first + j)].push_back({time, value});
            else transport(first + j, time, value);
        }
        if (op.kind == 's') return;
        last_first = first;
        last_count = count;
        last_time = time;
        if (op.kind == 'i')
            for (int j = 0; j < count; ++j) reject(first + j, time - op.reject);
    }
    // Transactions due at `time` become driving values.
    void apply(int64_t time) {
        for (int e = 0; e < kWidth; ++e) {
            auto& w = waveform[size_t(e)];
            while (!w.empty() && w.front().time == time) {
                driving[size_t(e)] = w.front().value;
                w.erase(w.begin());
            }
        }
    }
    int64_t earliest() const {
        int64_t t = INT64_MAX;
        for (const auto& w : waveform)
            if (!w.empty()) t = std::min(t, w.front().time);
        return t;
    }
};

std::vector<Seen> reference_run(const std::vector<Op>& ops, int steps) {
    std::array<ReferenceDriver, 2> drivers;
    for (auto& d : drivers) d.driving.fill(logic('0'));
    std::array<uint8_t, kWidth> value, last;
    value.fill(logic('0'));
    last = value;
    std::vector<Seen> seen;
    auto update = [&](int64_t time, uint64_t delta) {
        Seen s{time, delta, std::string(kWidth, '0'), "", ""};
        bool any = false;
        for (int e = 0; e < kWidth; ++e) {
            const uint8_t both[2] = {drivers[0].driving[size_t(e)], drivers[1].driving[size_t(e)]};
            const vector_bounds bounds{0, 1, 1, 2};
            const uint8_t resolved = resolve_std_logic(nullptr, both, &bounds);
            if (resolved == value[size_t(e)]) continue;
            last[size_t(e)] = value[size_t(e)];
            value[size_t(e)] = resolved;
            s.events[size_t(e)] = '1';
            any = true;
        }
        if (!any) return;
        s.value = logic_text(value.data());
        s.last_value = logic_text(last.data());
        seen.push_back(s);
    };
    auto apply_all = [&](int64_t time, uint64_t delta) {
        for (auto& d : drivers) d.apply(time);
        update(time, delta);
    };
    const int64_t end = int64_t(steps + 10) * kStep;
    for (int step = 1;; ++step) {
        const int64_t step_time = int64_t(step) * kStep;
        // Timed transactions before this step, then those due at it; after the last step,
        // all of them.
        const int64_t until = step > steps ? end : step_time;
        for (;;) {
            const int64_t t = std::min(drivers[0].earliest(), drivers[1].earliest());
            if (t > until) break;
            apply_all(t, 0);
        }
        if (step > steps) break;
        bool zero_delay = false;
        for (const Op& op : ops) {
            if (op.step != step) continue;
            drivers[size_t(op.driver)].assign(op, step_time);
            zero_delay = zero_delay || op.delay == 0;
        }
        if (zero_delay) apply_all(step_time, 1);
    }
    return seen;
}

// ---- the kernel -------------------------------------------------------------------------

class VectorTransactions : public ::testing::Test {
protected:
    void SetUp() override { clear_scripts(); }
    void TearDown() override { clear_scripts(); }

    static std::vector<Seen> kernel_run(const std::vector<Op>& ops, int steps) {
        clear_scripts();
        TestBench bench;
        register_resolution_package(bench);
        bench.add_unit(kBus, process_table_of(3));
        std::vector<Seen> seen;
        for (int driver = 0; driver < 2; ++driver) {
            scripts[driver] = [&ops, steps, driver](char* image) {
                const char* name = driver == 0 ? "p0_v" : "p1_v";
                const int64_t now = qni_get_sim_current_time();
                const int step = int(now / kStep);
                auto* d = fixture::driver(image, "fx_vbus", name);
                for (const Op& op : ops) {
                    if (op.step != step || op.driver != driver || step == 0) continue;
                    put(d, logic_bytes(op.values));
                    const int count = int(op.values.size());
                    if (op.kind == 'w') {
                        qni_driver_first_trans_fast(d);
                    } else if (op.kind == 's') {
                        qni_driver_subsequent_trans_delta(d, op.first, count, op.delay);
                    } else {
                        qni_driver_first_trans_delta(d, op.first, count, op.delay);
                        if (op.kind == 'i') qni_driver_intertial_reject(d, op.delay, op.reject);
                    }
                }
                if (step < steps) qni_process_wait(process(image, "fx_vbus", driver == 0 ? "p0" : "p1"), kStep);
            };
        }
        uint64_t last_cycle = 0;
        scripts[2] = [&seen, &last_cycle](char* image) {
            auto* v = signal(image, "fx_vbus", "v");
            wait(image, "fx_vbus", "watch_0")->armed = 1;
            const auto& k = nelto::engine::engine().kernel;
            EXPECT_NE(k.cycle, last_cycle) << "woken twice in one cycle";
            last_cycle = k.cycle;
            Seen s{qni_get_sim_current_time(), k.delta, std::string(kWidth, '0'), "", ""};
            bool any = false;
            for (int p = 0; p < kWidth; ++p) {
                if (!qni_signal_has_event_indexed(v, p, p)) continue;
                s.events[size_t(p)] = '1';
                any = true;
            }
            EXPECT_EQ(any, qni_signal_has_event(v) != 0);
            if (!any) return;
            s.value = logic_text(static_cast<const uint8_t*>(v->value));
            s.last_value = logic_text(static_cast<const uint8_t*>(qni_signal_last_value(v)));
            seen.push_back(s);
        };
        bench.elaborate("fx_vbus");
        bench.run_for(int64_t(steps + 10) * kStep);
        EXPECT_TRUE(bench.reports().empty());
        EXPECT_FALSE(bench.stopped());
        clear_scripts();
        return seen;
    }

    static void expect_same(const std::vector<Op>& ops, int steps) {
        const std::vector<Seen> expected = reference_run(ops, steps);
        const std::vector<Seen> got = kernel_run(ops, steps);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "cycle with an event " << i;
    }
};

// Each case is a script of assignments that takes one path of the drivers.
TEST_F(VectorTransactions, ScriptsMatchTheReference) {
    const int64_t ps = 1;
    const struct {
        const char* name;
        std::vector<Op> ops;
    } cases[] = {
        {"partial ranges, zero and later delays, runs with gaps",
         {{1, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"},
          {2, 0, 't', 4, "01110001", 0},
          {3, 0, 't', 2, "1100000000110", 2 * ns},
          {4, 0, 't', 0, "0000000000000000", 500 * ps}}},
        {"overlapping pending transactions at different times on different elements",
         {{1, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"},
          {2, 0, 't', 0, "11111111", 3 * ns},          // positions 0..7 at 5 ns
          {3, 0, 't', 4, "XXXXXXXX", 1 * ns},          // 4..11 at 4 ns: deletes 4..7 at 5 ns
          {3, 0, 's', 4, "0000HHHH", 2500 * ps},       // and a later waveform element
          {4, 0, 't', 6, "11", 0}}},                   // 6, 7 now: deletes their later ones
        {"two drivers resolve element by element",
         {{1, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"},
          {2, 1, 't', 8, "11111111", 0},
          {2, 0, 't', 0, "1111111100000000", 0},
          {3, 1, 't', 0, "LLLLHHHH", 1 * ns},
          {3, 0, 'w', 0, "ZZZZZZZZ1010WWWW"},
          {5, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"}}},
        {"inertial rejection on a vector",
         {{1, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"},
          {2, 0, 'i', 0, "1111111111111111", 3 * ns, 3 * ns},   // due at 5 ns
          {3, 0, 'i', 4, "00001111", 3 * ns, 3 * ns},           // 4..7 back: the '1's there go
          {4, 0, 'i', 0, "1111", 2 * ns, 1 * ns},               // window from 5 ns: keeps the 5 ns '1's
          {4, 0, 's', 0, "XX", 2500 * ps},
          {8, 0, 'i', 12, "0000", 4 * ns, 4 * ns},
          {9, 0, 'i', 12, "0101", 1 * ns, 1 * ns}}},            // pulses shorter than the window
        {"several assignments in one step",
         {{1, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"},
          {2, 0, 't', 0, "11110000", 0},
          {2, 0, 't', 2, "0011", 0},                        // replaces two of them in the same delta
          {2, 0, 't', 0, "00000000", 0},                    // back to the driving values: nothing pending
          {2, 0, 't', 8, "1X1X", 0},                        // a new run in the same delta
          {3, 0, 'w', 0, "1111111111111111"},
          {3, 0, 't', 0, "0", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_same(c.ops, 12);
    }
}

// Random scripts (a fixed seed): mixed kinds, ranges, delays and both drivers.
TEST_F(VectorTransactions, RandomScriptsMatchTheReference) {
    std::mt19937 random(20261213);
    const std::string values = "01XZLH";
    const int64_t delays[] = {0, 0, 500, 1000, 1500, 2000, 3000, 4000};
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Op> ops = {{1, 1, 'w', 0, "ZZZZZZZZZZZZZZZZ"}};
        std::vector<int64_t> latest(2, 0);  // a further waveform element comes after the driver's latest
        for (int step = 2; step <= 30; ++step) {
            for (int driver = 0; driver < 2; ++driver) {
                const int count_ops = int(random() % 3);
                std::vector<int64_t> wave(kWidth, -1);
                for (int n = 0; n < count_ops; ++n) {
                    Op op{step, driver, "wttti"[random() % 5], 0, ""};
                    const int first = op.kind == 'w' ? 0 : int(random() % kWidth);
                    const int count = op.kind == 'w' ? kWidth : 1 + int(random() % (kWidth - first));
                    op.first = first;
                    for (int j = 0; j < count; ++j) op.values += values[random() % values.size()];
                    op.delay = op.kind == 'w' ? 0 : delays[random() % 8];
                    op.reject = op.kind == 'i' ? int64_t(random() % uint64_t(op.delay + 1)) : 0;
                    ops.push_back(op);
                    if (op.kind != 'w' && op.delay > 0 && random() % 3 == 0) {
                        Op more{step, driver, 's', first, "", op.delay + 1000};
                        for (int j = 0; j < count; ++j) more.values += values[random() % values.size()];
                        ops.push_back(more);
                    }
                }
            }
        }
        expect_same(ops, 30);
    }
}

}  // namespace
