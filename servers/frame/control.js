import { createInterface } from 'node:readline';

import { cut, silence } from './faults.js';

function commandsFor(server) {
  const clientsOf = (player) => [...server.clients].filter((client) => !player || client.playerId === player);
  const eachOf = (player, action) => {
    const clients = clientsOf(player);
    if (clients.length === 0) throw new Error(`${player || 'no one'} is ${player ? 'not ' : ''}connected`);
    clients.forEach(action);
  };
  const playerOf = (id) => {
    if (!server.players.get(id)) throw new Error(`no player "${id}"`);
    return server.players.get(id);
  };
  const history = (direction) => ({ event, player }) =>
    server.history[direction].filter((entry) => (!event || entry.event === event) && (!player || entry.player === player));

  return {
    settings: () => server.settings,
    launchRecord: (options) => server.launchRecord(options),

    step: (request) => server.lockstep.step(request),
    advance: ({ seconds }) => server.clock.advanceTo(server.clock.now + seconds),

    received: history('received'),
    sent: history('sent'),
    requests: ({ path }) => server.web.requests.filter((request) => !path || request.path === path),
    forget: () => [server.history.received, server.history.sent, server.web.requests].forEach((list) => list.splice(0)),
    takeRefusals: () => server.refusals.splice(0),
    // Each with the player of the connection it acted on, or null (frame/choices.js).
    choices: () => server.choices.taken.map((choice) => ({ ...choice, player: server.whose(choice) })),
    attendance: () => server.attendance,
    logins: () => server.logins,
    connections: ({ player }) => clientsOf(player).length,
    balance: ({ player, amount }) => {
      if (amount !== undefined) playerOf(player).wallet.balance = amount;
      return playerOf(player).wallet.balance;
    },

    scripted: ({ on }) => void (server.scripted = on),
    emit: ({ player, event, data, options }) => eachOf(player, (client) => client.send(event, data, options)),
    reply: ({ to, event, data, options }) =>
      void server.replies.set(to, (client, received) => client.send(event, data ?? received, options)),
    resend: ({ player, event }) =>
      eachOf(player, (client) => {
        const last = history('sent')({ event, player: client.playerId }).at(-1);
        if (!last) throw new Error(`"${event}" has not been sent`);
        client.send(event, last.data, { plain: !last.sealed });
      }),
    serve: ({ path, status, headers, base64 }) =>
      server.route('*', path, () => ({ status, headers, body: Buffer.from(base64, 'base64') })),
    call: ({ name, args }) => {
      if (!server.rules.commands?.[name]) throw new Error(`${server.game.name} has no command "${name}"`);
      return server.rules.commands[name](args ?? {});
    },

    intercept: (rule) => server.faults.add(rule),
    release: ({ event }) => server.faults.release(event),
    doors: ({ set }) => void Object.assign(server.faults.doors, set),
    drop: ({ player }) => clientsOf(player).forEach((client) => cut(client.socket.conn)),
    disconnect: ({ player }) => eachOf(player, (client) => client.disconnect()),
    silence: ({ player }) => eachOf(player, (client) => silence(client.socket.conn)),

    // For testing the client's protocol layers.
    packet: ({ text }) => eachOf('', (client) => client.socket.conn.write(text)),
    frame: ({ text }) =>
      eachOf('', ({ socket: { conn } }) => {
        conn.emit('packetCreate', { type: 'message' }); // so that lockstep waits for it
        conn.transport.socket.send(text);
      }),
    echoWebSocket: ({ path }) =>
      server.webSocket(path, (socket) =>
        socket.on('error', () => {}).on('message', (text) => (`${text}` === 'bye' ? socket.close() : socket.send(`${text}`))),
      ),
  };
}

// One JSON command a line, {"do": name, ...}, each answered by {"ok": true, "result": ...} or {"ok": false, "error": ...}.
// Returns when the input ends.
export async function serveControl(server, input, output) {
  const commands = commandsFor(server);
  for await (const line of createInterface({ input })) {
    let answer;
    try {
      const { do: name, at, ...args } = JSON.parse(line);
      if (!Object.hasOwn(commands, name)) throw new Error(`no command "${name}"`);
      if (at !== undefined) await server.clock.advanceTo(at); // in lockstep, idle frames are not reported one by one
      answer = JSON.stringify({ ok: true, result: (await commands[name](args)) ?? null });
    } catch (error) {
      answer = JSON.stringify({ ok: false, error: error.message });
    }
    output.write(`${answer}\n`);
  }
}
