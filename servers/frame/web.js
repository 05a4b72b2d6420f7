import { createServer } from 'node:http';
import { createServer as createSecureServer } from 'node:https';
import { Server as SocketServer } from 'socket.io';
import { WebSocketServer } from 'ws';

import { jsonOrText } from './envelope.js';

const SOCKET_PATH = '/socket.io/';

function respond(response, { status = 200, headers = {}, body = '' }) {
  const isJson = typeof body !== 'string' && !Buffer.isBuffer(body);
  const bytes = isJson ? JSON.stringify(body) : body;
  const type = isJson ? 'application/json' : 'text/plain; charset=utf-8';
  response.writeHead(status, { 'content-type': type, 'content-length': Buffer.byteLength(bytes), ...headers }).end(bytes);
}

// The one port: Socket.IO, HTTP routes and plain WebSockets.
export class Web {
  requests = []; // the HTTP requests so far, where the server keeps a history
  #server;
  #http;
  #routes = [];
  #webSockets = new Map();

  constructor(server, { tls, engine }) {
    this.#server = server;
    // The library's own HTTP server never listens: requests reach it through ours, where a test can get in the way.
    this.io = new SocketServer(createServer(), { serveClient: false, ...engine });
    this.#http = tls ? createSecureServer(tls) : createServer();
    Object.assign(this.#http, { keepAliveTimeout: 0, requestTimeout: 0, headersTimeout: 0 });
    this.#http.on('request', (request, response) => this.#onRequest(request, response));
    this.#http.on('upgrade', (request, socket, head) => this.#onUpgrade(request, socket, head));
    // In turn, as every other decision of the server: a connection arrives whenever the machine lets it, and in lockstep
    // only a turn knows what time the test says it is. The namespace connect may be held as well, up to and past the
    // client's timeout.
    this.io.use((socket, next) =>
      server.inTurn(
        null,
        () => {
          if (server.faults.doors.connections === 'reject' || server.refuses()) return next(new Error('not welcome'));
          const delay = server.connectDelay(socket.handshake.query.lockstep);
          if (!delay) return next();
          server.clock.after(delay, () => next());
        },
        socket.handshake.query.lockstep,
      ),
    );
  }

  async listen(port) {
    await new Promise((resolve, reject) => this.#http.once('error', reject).listen(port, '127.0.0.1', resolve));
    return this.#http.address().port;
  }

  route(method, path, handler) {
    this.#routes.unshift({ method, path, handler });
  }

  webSocket(path, onConnection) {
    this.#webSockets.set(path, { sockets: new WebSocketServer({ noServer: true }), onConnection });
  }

  #onRequest(request, response) {
    const { faults, lockstep, clock } = this.#server;
    const url = new URL(request.url.replace(/^\/+/, '/'), this.#server.url);
    if (url.pathname === SOCKET_PATH) {
      const door = url.searchParams.has('sid') ? 'accept' : faults.doors.connections;
      // A client in lockstep tags each handshake, so that one it gave up is not mistaken for one still on its way.
      const tag = url.searchParams.get('lockstep');
      if (door === 'refuse') request.socket.destroy();
      else if (door === 'ignore') lockstep?.hold(response, tag);
      else this.#accept(request, response, door === 'accept' && !url.searchParams.has('sid'), tag);
      return;
    }
    if (faults.doors.http === 'refuse') return request.socket.destroy();

    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      const { method, headers } = request;
      const body = Buffer.concat(chunks).toString();
      const seen = { method, path: url.pathname, query: Object.fromEntries(url.searchParams), headers, body };
      if (this.#server.keepHistory) this.requests.push(seen);
      const answer = () => {
        lockstep?.heldRequests.delete(response);
        respond(response, this.#answer({ ...seen, data: jsonOrText(body) }));
      };
      const delay = faults.doors.httpDelay;
      if (!delay) return answer();
      lockstep?.hold(response);
      this.#server.inTurn(null, () => clock.after(delay, answer));
    });
  }

  // A new connection may be accepted at once, or late: up to and past the moment the client gives up on it.
  #accept(request, response, isNew, tag) {
    const { lockstep, clock } = this.#server;
    if (!isNew) return this.io.engine.handleRequest(request, response);
    const handle = () => {
      lockstep?.heldRequests.delete(response);
      if (!response.destroyed) this.io.engine.handleRequest(request, response);
    };
    // Drawn in turn, for the same reason as a refusal.
    lockstep?.hold(response, tag);
    this.#server.inTurn(
      null,
      () => {
        const delay = this.#server.acceptDelay(tag);
        if (delay) clock.after(delay, handle);
        else handle();
      },
      tag,
    );
  }

  #answer(request) {
    const matches = (path) => (path.endsWith('*') ? request.path.startsWith(path.slice(0, -1)) : request.path === path);
    const route = this.#routes.find(({ method, path }) => [request.method, '*'].includes(method) && matches(path));
    if (!route) return { status: 404, body: 'not found' };
    try {
      return route.handler(request) ?? {};
    } catch (error) {
      this.#server.report(error, `${request.method} ${request.path}`);
      return { status: 400, body: error.message };
    }
  }

  #onUpgrade(request, socket, head) {
    const { pathname } = new URL(request.url.replace(/^\/+/, '/'), this.#server.url);
    const plain = this.#webSockets.get(pathname);
    if (plain) plain.sockets.handleUpgrade(request, socket, head, (webSocket) => plain.onConnection(webSocket, request));
    else if (pathname !== SOCKET_PATH || this.#server.faults.doors.upgrades === 'refuse') socket.destroy();
    else this.#upgrade(request, socket, head);
  }

  // The move to WebSocket may be held, up to and past the moment the client gives up on it and stays on polling. The
  // held socket counts as a request that waits for its answer, as the client counts its probe. Drawn in turn, for the
  // same reason as a refusal: in lockstep the socket waits for its turn, and two that arrive together are taken in the
  // order of their connections' handshakes.
  #upgrade(request, socket, head) {
    const { lockstep } = this.#server;
    if (!lockstep) return this.#upgradeNow(request, socket, head);
    lockstep.hold(socket, '', 'a move to WebSocket');
    // Until its turn the socket is nobody's: a client that resets it meanwhile must not bring the server down.
    const ignore = () => {};
    socket.on('error', ignore);
    this.#server.inTurn(
      null,
      () => {
        lockstep.heldRequests.delete(socket);
        socket.off('error', ignore);
        // A client that gave the move up meanwhile has ended its side; ours would stay open.
        if (socket.destroyed || socket.readableEnded) return socket.destroy();
        this.#upgradeNow(request, socket, head);
      },
      this.#tagOf(request),
    );
  }

  #upgradeNow(request, socket, head) {
    const { lockstep, clock } = this.#server;
    const delay = this.#server.upgradeDelay(this.#tagOf(request));
    if (!delay) return this.io.engine.handleUpgrade(request, socket, head);
    lockstep?.hold(socket, '', 'a move to WebSocket held late');
    // Read meanwhile, so that a client that gives up is noticed; it sends nothing before the answer.
    let gone = false;
    const forget = () => {
      gone = true;
      lockstep?.heldRequests.delete(socket);
    };
    socket.on('error', forget).once('end', forget).once('close', forget).resume();
    clock.after(delay, () => {
      lockstep?.heldRequests.delete(socket);
      if (gone || socket.destroyed) socket.destroy();
      else this.io.engine.handleUpgrade(request, socket, head);
    });
  }

  // The tag that the handshake of this upgrade's connection carried, if any.
  #tagOf(request) {
    const sid = new URL(request.url.replace(/^\/+/, '/'), this.#server.url).searchParams.get('sid');
    const first = this.io.engine.clients[sid]?.request?.url;
    return first ? (new URL(first.replace(/^\/+/, '/'), this.#server.url).searchParams.get('lockstep') ?? '') : '';
  }
}
