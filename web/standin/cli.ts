import { startStandin } from './server';

function portArgument(args: string[]): number | undefined {
  const i = args.indexOf('--port');
  if (i === -1) return undefined;
  const port = Number(args[i + 1]);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`Not a port: ${args[i + 1] ?? '(missing)'}`);
    process.exit(2);
  }
  return port;
}

const standin = await startStandin({ port: portArgument(process.argv.slice(2)) });
console.log(`Stand-in service listening on ${standin.origin}`);
for (const signal of ['SIGINT', 'SIGTERM'] as const) {
  process.on(signal, () => {
    void standin.close().then(() => process.exit(0));
  });
}
