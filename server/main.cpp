/*
 * Turns a command line into one action on the game's database: serving players over HTTP, sending
 * mail, adding a coupon, or showing and changing the status. Describe ties the options to a single
 * Arguments, which CLI11 fills while it parses before it calls back for the chosen subcommand. The
 * callback enters Run, which builds the runtime, the random source and the GameServer and hands
 * the server to the command. The work therefore happens inside app.parse, and whatever a command
 * throws surfaces in main, which prints it and returns a failing exit code.
 */
#include <arpa/inet.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "server/GameServer.h"
#include "server/standalone/HttpServer.h"

namespace torqlet::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kItemHelp =
    "KIND:AMOUNT or KIND:ID:AMOUNT, such as Diamond:100 or TeamBadge:2:50. The kinds: Diamond, Gold, Gem, "
    "TimeAttackTicket, GarageSlot, and with an id Car, CarBox, TeamBadge and TrackSlot";
// A hundred years of 365 days. In milliseconds that is about 3.2e12, far inside a 64-bit Timestamp
// when added to the present time.
constexpr int kMostDays = 36500;

/// What the command line says, for all subcommands together.
struct Arguments {
  // One instance serves all subcommands, so a field that the chosen one has no option for keeps
  // its initial value. The optional members tell an option that was left out from one that was
  // given.
  std::string database;
  std::optional<std::filesystem::path> settings;

  std::string listen = "127.0.0.1:8470";
  std::string certificate;
  std::string key;
  bool allowNpcUpload = false;

  // Set by --to. Empty stands for --all, which stores nothing itself.
  std::optional<std::string> player;
  std::string text;
  std::string code;
  std::vector<std::string> items;
  std::optional<int> days;

  std::optional<std::string> lowestVersion;
  std::optional<std::string> maintenance;
  bool open = false;
};

// Two parts leave the id at 0 and three give it in the middle: "Diamond:100" becomes {Diamond, 0,
// 100} and "TeamBadge:2:50" becomes {TeamBadge, 2, 50}. Any other count, an unknown kind or a part
// that is no number ends in the exception.
Item ParseItem(const std::string& text) {
  const auto parts = Split(text, ':');
  if (parts.size() == 2 || parts.size() == 3) {
    const auto type = EnumFromName<ItemType>(parts.front());
    const auto id = parts.size() == 3 ? ParseNumber<int>(parts[1]) : 0;
    const auto value = ParseNumber<int>(parts.back());
    // `id` and `value` are optionals, so this asks whether they were parsed, not whether they
    // differ from 0. WeeklyRank is a valid ItemType but may not be given by hand.
    if (type && type != ItemType::WeeklyRank && id && value) return {*type, *id, *value};
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not an item. Write {}.", text, kItemHelp));
}

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8470" gives "::1" and
// 8470. A bare "8470" or ":8470" means that port on the loopback address.
std::pair<std::string, int> ParseAddress(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  // Parsing as 16 bits bounds the port to 0 through 65535; 0 is valid and lets the system pick
  // one.
  const auto port = ParseNumber<std::uint16_t>(colon == text.npos ? text : text.substr(colon + 1));
  if (!port) throw std::invalid_argument(fmt::format("\"{}\" is not HOST:PORT.", text));
  std::string host = colon == text.npos ? "" : text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return {host.empty() ? kLoopback : host, *port};
}

/// True for an address that only this machine can reach.
bool IsLoopback(const std::string& host) {
  in_addr ipv4{};
  in6_addr ipv6{};
  if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return ntohl(ipv4.s_addr) >> 24 == 127;
  if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1) {
    return IN6_IS_ADDR_LOOPBACK(&ipv6) || (IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[12] == 127);
  }
  // Names are not looked up. Any other name counts as reachable from outside, even if it resolves
  // to this machine.
  return host == "localhost";
}

void Serve(GameServer& game, const Arguments& arguments) {
  // Blocked before any thread is made, so that every thread leaves these signals to sigwait.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const auto [host, port] = ParseAddress(arguments.listen);
  const Settings settings = Settings::Load(arguments.settings), defaults;
  // Warns only when both values are still the defaults, and serving goes on after the warning.
  if (!IsLoopback(host) && settings.cipherPassphrase == defaults.cipherPassphrase &&
      settings.cipherSalt == defaults.cipherSalt) {
    fmt::print(stderr,
               "torqlet-server: warning: other machines may reach {}, and the cipher_passphrase and cipher_salt are "
               "the public defaults, so anyone can play here and forge requests. Choose your own in --settings.\n",
               host);
  }
  std::optional<TlsFiles> tls;
  // Describe makes --cert and --key require each other, so testing one of them is enough.
  if (!arguments.certificate.empty()) tls = {arguments.certificate, arguments.key};
  game.LoadBuiltInNpcs();

  // The server lives as long as this object. It is declared after everything it is given, so on
  // return it is destroyed first, while `game` still exists in Run.
  const HttpServer server(game, host, port, tls, settings.serverRequestsPerSecond);
  fmt::print("listening on {}\n", server.Url());
  // Output to a pipe or file is buffered, and sigwait blocks next, so without the flush a program
  // waiting for this line would not see it.
  std::fflush(stdout);
  int received = 0;
  // Sleeps until one of the blocked signals arrives. It is consumed here instead of ending the
  // process, so the function returns normally and the destructors run.
  sigwait(&stopSignals, &received);
}

void SendMail(GameServer& game, const Arguments& arguments) {
  // front() is valid because --item is required for this subcommand.
  Mail mail{arguments.text, ParseItem(arguments.items.front())};
  if (arguments.days) mail.lifetime = std::chrono::days(*arguments.days);
  // The option group demands exactly one of --to and --all, so no player here means everyone.
  if (arguments.player) {
    game.Admin().SendMail(*arguments.player, mail);
    fmt::print("sent to {}\n", *arguments.player);
  } else {
    fmt::print("sent to {} players\n", game.Admin().SendMailToAll(mail));
  }
}

void AddCoupon(GameServer& game, const Arguments& arguments) {
  std::vector<Item> items;
  // Every item is parsed before the coupon is added, so one bad item leaves the database without a
  // half-made coupon.
  for (const std::string& item : arguments.items) items.push_back(ParseItem(item));
  // The conversion keeps an absent number absent, which stands for a coupon that never expires.
  game.Admin().AddCoupon(arguments.code, items, std::optional<std::chrono::days>(arguments.days));
  fmt::print("added {}\n", arguments.code);
}

void ChangeStatus(GameServer& game, const Arguments& arguments) {
  // Starts from the stored status, so whatever the command line leaves out is written back
  // unchanged. Without options the command just shows the status.
  GameStatus status = game.Admin().Status();
  status.lowestVersion = arguments.lowestVersion.value_or(status.lowestVersion);
  // With --open alone `arguments.maintenance` is empty, and assigning it clears the message. With
  // neither option the stored message must stay, hence the condition.
  if (arguments.maintenance || arguments.open) status.maintenance = arguments.maintenance;
  game.Admin().SetStatus(status);
  fmt::print("lowest version: {}\nmaintenance: {}\n", status.lowestVersion, status.maintenance.value_or("off"));
}

using Command = void (*)(GameServer&, const Arguments&);

// `random` is declared before `game` because the dice hold a reference to it; in this order the
// server is gone before the source it draws from.
void Run(Command command, const Arguments& arguments) {
  const Runtime runtime;
  RandomSource random;
  GameServer game(arguments.database, Settings::Load(arguments.settings),
                  {.clock = [] { return Clock().UtcNow().UnixMilliseconds(); },
                   .dice = [&](int sides) { return random.Range(0, sides); },
                   .allowNpcUpload = arguments.allowNpcUpload});
  command(game, arguments);
}

// The options and callbacks keep references to `arguments`, which must therefore outlive the
// parsing of `app`.
void Describe(CLI::App& app, Arguments& arguments) {
  app.set_version_flag("--version", "torqlet-server " TORQLET_VERSION);
  app.require_subcommand(1);
  const auto add = [&](const char* name, Command command, const char* description) {
    CLI::App* subcommand = app.add_subcommand(name, description);
    subcommand->add_option("--db", arguments.database, "The database file; made if it is missing")->required();
    subcommand->add_option("--settings", arguments.settings, "Deployment settings, as JSON");
    // Runs during app.parse, after this subcommand's options have been stored.
    return subcommand->callback([&arguments, command] { Run(command, arguments); });
  };

  CLI::App* serve = add("serve", Serve, "Serve players until SIGTERM or Ctrl+C");
  serve->add_option("--listen", arguments.listen, "HOST:PORT; port 0 picks a free one")->capture_default_str();
  CLI::Option* certificate = serve->add_option("--cert", arguments.certificate, "TLS certificate chain (PEM)");
  // needs() is set in both directions, so either option without the other is a parse error.
  certificate->needs(serve->add_option("--key", arguments.key, "Its private key (PEM)")->needs(certificate));
  serve->add_flag("--allow-npc-upload", arguments.allowNpcUpload, "Let players add and delete computer opponents");

  CLI::App* mail = add("mail", SendMail, "Put a gift into a mailbox");
  CLI::App* addressee = mail->add_option_group("addressee")->require_option(1);
  addressee->add_option("--to", arguments.player, "The USER ID on the player's settings screen, or their nickname");
  addressee->add_flag("--all")->description("Every player there is now");
  mail->add_option("--text", arguments.text, "What the message says")->required();
  mail->add_option("--item", arguments.items, kItemHelp)->required()->expected(1);
  mail->add_option("--days", arguments.days, "Days until it expires (30)")->check(CLI::Range(1, kMostDays));

  CLI::App* coupon = add("coupon", AddCoupon, "Add a coupon that each player can redeem once");
  coupon->add_option("--code", arguments.code, "What players type")->required();
  coupon->add_option("--item", arguments.items, kItemHelp)->required();
  // Unlike mail, a coupon may be given 0 days.
  coupon->add_option("--days", arguments.days, "Days until it expires (never)")->check(CLI::Range(0, kMostDays));

  CLI::App* status = add("status", ChangeStatus, "Show or change what the title screen is told");
  status->add_option("--lowest-version", arguments.lowestVersion, "Older games are asked to update");
  CLI::Option* open = status->add_flag("--open", arguments.open, "End the maintenance");
  status->add_option("--maintenance", arguments.maintenance, "Close the game with this message")->excludes(open);
}

}  // namespace
}  // namespace torqlet::server

int main(int argc, char** argv) {
  CLI::App app("Torqlet's game server, for playing with friends", "torqlet-server");
  torqlet::server::Arguments arguments;
  torqlet::server::Describe(app, arguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports --help and --version this way, and exit() prints the text and returns 0
    // for them. ParseError is itself a std::exception, so this handler has to come first.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "torqlet-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
