#include "tests/server/client/HttpTransport.h"

#include <httplib.h>

#include "tests/server/client/ServerProcess.h"

namespace torqlet::server {

Transport HttpTransport(const std::string& url, const std::string& caFile, const std::string& from) {
  const auto client = std::make_shared<httplib::Client>(url);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_read_timeout(std::chrono::seconds(10));
  if (!caFile.empty()) client->set_ca_cert_path(caFile.c_str());
  if (!from.empty()) client->set_interface(from);
  return [client](const std::string& path, const std::string& body) {
    httplib::Result result = client->Post(path, body, "application/json");
    return result ? Response{result->status, std::move(result->body)} : Response{};
  };
}

void MakeTestCertificate(const std::string& certificateFile, const std::string& keyFile) {
  const CommandResult result = RunCommand(
      {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificateFile, "-keyout", keyFile});
  if (result.status != 0) throw std::runtime_error(result.output);
}

}  // namespace torqlet::server
