// What `npm start` parses when it is given no file.
import { useState } from 'react';

export function Counter({ step = 1 }: { step?: number }) {
  const [count, setCount] = useState<number>(0);
  return <button onClick={() => setCount(count + step)}>Clicked {count} times</button>;
}
