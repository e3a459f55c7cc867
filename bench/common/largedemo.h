#pragma once

#include "app/connectionstring.h"
#include "demoserver/demodriver.h"

#include <memory>

// The large demo directory the benchmarks measure on, built on first use in
// the benchmark folder (KASKEL_BENCH_DIR) and kept there between runs.
std::unique_ptr<demo::DemoDriver> largeDemoDriver();

// A login the demo server accepts.
app::LoginFields benchmarkLogin();
