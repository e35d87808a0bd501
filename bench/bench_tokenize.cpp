// Tokenizer throughput over dump-shaped text generated here: several MB of
// the statements, comments and COPY data that pg_dump and mysqldump write.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <vector>

#include "dialect/mysql.h"
#include "dialect/postgresql.h"
#include "lexer/tokenizer.h"

namespace {

constexpr int kTables = 4000;
constexpr int kRowsPerTable = 12;

void append_pg_table(std::string& out, int i) {
  auto to = std::back_inserter(out);
  const std::string name = fmt::format("customer_order_{}", i);
  fmt::format_to(to, "--\n-- Name: {0}; Type: TABLE; Schema: public; Owner: app\n--\n\n", name);
  fmt::format_to(to,
                 "CREATE TABLE public.{0} (\n"
                 "    id bigint NOT NULL,\n"
                 "    customer_id integer NOT NULL,\n"
                 "    \"Status\" character varying(32) DEFAULT 'pending'::character varying NOT "
                 "NULL,\n"
                 "    total numeric(12,2) DEFAULT 0.00,\n"
                 "    notes text COLLATE pg_catalog.\"default\",\n"
                 "    tags text[] DEFAULT '{{}}'::text[],\n"
                 "    payload jsonb DEFAULT '{{\"kind\": \"order\"}}'::jsonb,\n"
                 "    created_at timestamp with time zone DEFAULT now() NOT NULL,\n"
                 "    CONSTRAINT {0}_total_check CHECK ((total >= (0)::numeric))\n"
                 ");\n\n"
                 "ALTER TABLE public.{0} OWNER TO app;\n\n"
                 "CREATE SEQUENCE public.{0}_id_seq\n"
                 "    START WITH 1\n    INCREMENT BY 1\n    NO MINVALUE\n    NO MAXVALUE\n"
                 "    CACHE 1;\n\n"
                 "ALTER SEQUENCE public.{0}_id_seq OWNED BY public.{0}.id;\n\n"
                 "ALTER TABLE ONLY public.{0} ALTER COLUMN id SET DEFAULT "
                 "nextval('public.{0}_id_seq'::regclass);\n\n"
                 "COPY public.{0} (id, customer_id, \"Status\", total, notes, tags, payload, "
                 "created_at) FROM stdin;\n",
                 name);
  for (int row = 0; row < kRowsPerTable; ++row) {
    fmt::format_to(to,
                   "{}\t{}\tshipped\t{}.50\tleft at the front door\t{{a,b}}\t"
                   "{{\"kind\": \"order\"}}\t2024-03-0{} 10:15:00+00\n",
                   row + 1, 1000 + row, row * 17, row % 9 + 1);
  }
  fmt::format_to(to,
                 "\\.\n\n"
                 "ALTER TABLE ONLY public.{0}\n    ADD CONSTRAINT {0}_pkey PRIMARY KEY (id);\n\n"
                 "CREATE INDEX {0}_created_idx ON public.{0} USING btree (created_at DESC) "
                 "WHERE (total > (100)::numeric);\n\n"
                 "CREATE FUNCTION public.{0}_touch() RETURNS trigger\n    LANGUAGE plpgsql\n"
                 "    AS $$\nBEGIN\n  NEW.created_at := now(); -- keep it fresh\n"
                 "  RETURN NEW;\nEND;\n$$;\n\n"
                 "/* grants */ GRANT SELECT ON TABLE public.{0} TO reporting;\n\n",
                 name);
}

void append_mysql_table(std::string& out, int i) {
  auto to = std::back_inserter(out);
  const std::string name = fmt::format("customer_order_{}", i);
  fmt::format_to(to,
                 "--\n-- Table structure for table `{0}`\n--\n\n"
                 "DROP TABLE IF EXISTS `{0}`;\n"
                 "/*!40101 SET @saved_cs_client     = @@character_set_client */;\n"
                 "CREATE TABLE `{0}` (\n"
                 "  `id` bigint unsigned NOT NULL AUTO_INCREMENT,\n"
                 "  `customer_id` int NOT NULL,\n"
                 "  `status` enum('pending','shipped') NOT NULL DEFAULT 'pending',\n"
                 "  `total` decimal(12,2) DEFAULT '0.00',\n"
                 "  `notes` text COLLATE utf8mb4_unicode_ci,\n"
                 "  `updated_at` timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE "
                 "CURRENT_TIMESTAMP,\n"
                 "  PRIMARY KEY (`id`),\n"
                 "  KEY `idx_customer` (`customer_id`,`status`(10))\n"
                 ") ENGINE=InnoDB AUTO_INCREMENT=42 DEFAULT CHARSET=utf8mb4;\n"
                 "/*!40101 SET character_set_client = @saved_cs_client */;\n\n"
                 "LOCK TABLES `{0}` WRITE;\n"
                 "INSERT INTO `{0}` VALUES ",
                 name);
  for (int row = 0; row < kRowsPerTable; ++row) {
    fmt::format_to(to, "{}({},{},'shipped',{}.50,'left at the \\'front\\' door',"
                       "'2024-03-01 10:15:00')",
                   row > 0 ? "," : "", row + 1, 1000 + row, row * 17);
  }
  out += ";\nUNLOCK TABLES;\n\n";
}

std::string generate_dump(void (*append_table)(std::string&, int)) {
  std::string out =
      "--\n-- Generated dump\n--\n\nSET statement_timeout = 0;\nSET client_encoding = 'UTF8';\n\n";
  for (int i = 0; i < kTables; ++i) append_table(out, i);
  return out;
}

const std::string& pg_dump() {
  static const std::string dump = generate_dump(append_pg_table);
  return dump;
}

const std::string& mysql_dump() {
  static const std::string dump = generate_dump(append_mysql_table);
  return dump;
}

// Throughput in MB of input per second.
void count_throughput(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(text.size()) / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

// A fresh token list per run, as a caller gets it: this includes the cost of
// the list's memory.
void tokenize(benchmark::State& state, const qsql::Dialect& dialect, const std::string& text) {
  for (auto _ : state) {
    auto tokens = qsql::Tokenizer(dialect, text, true).tokenize_with_location();
    if (!tokens.ok()) {
      state.SkipWithError(qsql::to_string(tokens.error()).c_str());
      return;
    }
    benchmark::DoNotOptimize(tokens.value().size());
    state.counters["tokens"] = static_cast<double>(tokens.value().size());
    // Token slots (used or not) and unescaped texts, per byte of input.
    state.counters["token_bytes_per_input_byte"] =
        static_cast<double>(tokens.value().storage_bytes()) / static_cast<double>(text.size());
  }
  count_throughput(state, text);
}

void BM_TokenizePgDump(benchmark::State& state) {
  tokenize(state, qsql::PostgreSqlDialect(), pg_dump());
}
BENCHMARK(BM_TokenizePgDump)->Unit(benchmark::kMillisecond);

void BM_TokenizeMySqlDump(benchmark::State& state) {
  tokenize(state, qsql::MySqlDialect(), mysql_dump());
}
BENCHMARK(BM_TokenizeMySqlDump)->Unit(benchmark::kMillisecond);

// The scanning alone: the token list's memory is reused from run to run.
void BM_TokenizePgDumpReusedList(benchmark::State& state) {
  const qsql::PostgreSqlDialect dialect;
  const std::string& text = pg_dump();
  qsql::TokenList tokens;
  for (auto _ : state) {
    tokens.clear();
    if (auto error = qsql::Tokenizer(dialect, text, true).tokenize_with_location_into_buf(tokens)) {
      state.SkipWithError(qsql::to_string(*error).c_str());
      return;
    }
    benchmark::DoNotOptimize(tokens.size());
  }
  count_throughput(state, text);
}
BENCHMARK(BM_TokenizePgDumpReusedList)->Unit(benchmark::kMillisecond);

}  // namespace
