// What probe.cpp measures, with the npm client.
import { createRequire } from 'node:module';

const { io } = createRequire(new URL('../../servers/', import.meta.url))('socket.io-client');
const open = () => io(process.argv[2], { forceNew: true });
const next = (emitter, event) => new Promise((resolve) => emitter.once(event, resolve));

const connects = [];
for (let i = 0; i < 200; i++) {
  const start = performance.now();
  const socket = open();
  await next(socket, 'connect');
  connects.push(performance.now() - start);
  socket.close();
}

const echoes = [];
const socket = open();
await Promise.all([next(socket, 'connect'), next(socket.io.engine, 'upgrade')]);
for (let i = 0; i < 5000; i++) {
  const start = performance.now();
  socket.emit('echo', '!'.repeat(200));
  await next(socket, 'echo');
  echoes.push(performance.now() - start);
}

const result = { peakKilobytes: process.resourceUsage().maxRSS, connects, echoes };
process.stdout.write(`${JSON.stringify(result)}\n`, () => process.exit());
