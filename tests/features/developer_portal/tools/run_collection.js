// Runs a Postman collection with newman against a loopback fake of the partner API that answers with
// the catalogue's samples. A create answers a fresh shipment id; reading or cancelling any other id
// answers 404, so the run passes only when the later requests use the id the create stored.
// Usage: node run_collection.js NODE_TOOLS_DIR COLLECTION SAMPLES
const fs = require("fs");
const http = require("http");
const path = require("path");
const newman = require(path.join(process.argv[2], "node_modules", "newman"));

const collection = JSON.parse(fs.readFileSync(process.argv[3], "utf8"));
const samples = JSON.parse(fs.readFileSync(process.argv[4], "utf8"));
const createdId = "bbbbbbbb-2222-4222-8222-bbbbbbbbbbbb";
const seen = [];

function routeOf(method, url) {
  for (const s of samples) {
    const pattern = new RegExp("^" + s.canonicalPath.replace("{id}", "([^/]+)") + "$");
    const match = url.match(pattern);
    if (s.method === method && match) return { sample: s, id: match[1] };
  }
  return null;
}

const server = http.createServer((req, res) => {
  let body = "";
  req.on("data", (chunk) => (body += chunk));
  req.on("end", () => {
    const url = req.url.split("?")[0];
    seen.push(`${req.method} ${url} ${req.headers["authorization"] || ""} ${req.headers["idempotency-key"] || ""}`);
    const route = routeOf(req.method, url);
    const send = (status, json) => {
      res.writeHead(status, { "Content-Type": "application/json" });
      res.end(JSON.stringify(json));
    };
    if (!route) return send(404, { success: false, error: "not found" });
    if (req.headers["authorization"] !== "Bearer qa-key") return send(401, { success: false, error: "bad key" });
    const isCreate = route.sample.method === "POST" && route.sample.path === "/shipments";
    if (route.id !== undefined && route.sample.path.startsWith("/shipments/") && route.id !== createdId)
      return send(404, { success: false, error: "UUID not found" });
    const status = isCreate ? "201" : Object.keys(route.sample.responses)[0];
    const answer = JSON.parse(route.sample.responses[status]);
    if (isCreate) answer.data.shipment_id = createdId;
    send(Number(status), answer);
  });
});

server.listen(0, "127.0.0.1", () => {
  const base = `http://127.0.0.1:${server.address().port}/api/v1/partner`;
  newman.run(
    {
      collection,
      envVar: [
        { key: "baseUrl", value: base },
        { key: "apiKey", value: "qa-key" },
        { key: "deliveryId", value: "cccccccc-3333-4333-8333-cccccccccccc" },
      ],
      reporters: [],
    },
    (error, summary) => {
      server.close();
      if (error) {
        console.error(`run failed: ${error.message}`);
        process.exit(1);
      }
      const failures = summary.run.failures.map((f) => `${f.source.name}: ${f.error.message}`);
      const stats = summary.run.stats.assertions;
      console.log(`requests: ${seen.join(" | ")}`);
      console.log(`assertions: ${stats.total}, failed: ${stats.failed}`);
      if (failures.length) {
        console.error(failures.join("\n"));
        process.exit(1);
      }
    }
  );
});
